# Sourced by every script that runs sanitized programs (sanitize.sh, leak-check.sh, fuzz.sh),
# so that ctest, the monkey, the leak check and the fuzzer judge by the same rules: any
# AddressSanitizer or UndefinedBehaviorSanitizer report stops the program, any leak fails it,
# except leaks inside the system libraries named in lsan.supp.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"
