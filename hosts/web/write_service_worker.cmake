# cmake -DSITE=<folder> -DVERSION=<version> -DTEMPLATE=<sw.js.in> -P write_service_worker.cmake
# Writes <folder>/sw.js from its template: the list of every file in the site (but the worker
# itself), and a cache name of the project's version and of the files' contents, so that any
# changed file makes a new worker and a new cache. sw.js is written only when it changes.
file(GLOB_RECURSE files RELATIVE ${SITE} LIST_DIRECTORIES false ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(listed "")
set(contents "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} sum)
  string(APPEND contents "${file} ${sum}\n")
  list(APPEND listed "  '${file}',")
endforeach()
# The index page under the folder's own address too, as a visit asks for it.
list(PREPEND listed "  './',")
string(SHA256 sum "${contents}")
string(SUBSTRING ${sum} 0 12 sum)
set(ZORGALY_CACHE_PREFIX "zorgaly-")
set(ZORGALY_CACHE "zorgaly-${VERSION}-${sum}")
list(JOIN listed "\n" ZORGALY_SITE_FILES)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
