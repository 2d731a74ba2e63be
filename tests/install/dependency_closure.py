#!/usr/bin/python3
"""Prints, one a line, the packages a bare Debian system installs along with a package file.

    dependency_closure.py PACKAGE.deb

Only Depends and Pre-Depends count: a player may install without recommended packages. With
package lists present, apt itself resolves the package on a system that has nothing installed
(an empty dpkg status). Without them (a machine whose lists were cleaned) the dependencies are
followed through this machine's own dpkg database instead, which holds every package the
game needs since the game is built and run here.
"""
import os
import re
import subprocess
import sys
import tempfile


def run(*command: str) -> str:
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def apt_has_lists() -> bool:
    policy = subprocess.run(["apt-cache", "policy", "libc6"], capture_output=True, text=True).stdout
    return bool(re.search(r"Candidate: (?!\(none\))", policy))


def closure_by_apt(deb: str) -> list[str]:
    with tempfile.NamedTemporaryFile() as empty_status:
        out = run("apt-get", "--simulate", "--quiet", "-o", f"Dir::State::status={empty_status.name}",
                  "-o", "APT::Install-Recommends=false", "-o", "APT::Install-Suggests=false",
                  "install", os.path.abspath(deb))
    return sorted(m[1] for m in re.finditer(r"^Inst (\S+)", out, re.M))


def alternatives(field: str) -> list[list[str]]:
    """'a (>= 1), b | c:any' -> [['a'], ['b', 'c']]: package names, versions and archs dropped."""
    return [[re.sub(r"[\s(:].*", "", alt.strip()) for alt in group.split("|")]
            for group in field.split(",") if group.strip()]


def closure_by_dpkg(deb: str) -> list[str]:
    installed, provided_by = {}, {}
    fields = "${db:Status-Abbrev}\t${Package}\t${Provides}\t${Pre-Depends}, ${Depends}\n"
    for line in run("dpkg-query", "-W", "-f", fields).splitlines():
        status, name, provides, depends = line.split("\t")
        if not status.startswith("ii"):
            continue
        installed[name] = depends
        for group in alternatives(provides):
            provided_by.setdefault(group[0], name)
    control = run("dpkg-deb", "--field", deb, "Package", "Pre-Depends", "Depends")
    own = dict(re.findall(r"^([\w-]+): (.*)$", control, re.M))
    found, todo = {own["Package"]}, [f"{own.get('Pre-Depends', '')}, {own.get('Depends', '')}"]
    while todo:
        for group in alternatives(todo.pop()):
            # The first alternative this machine has, as apt takes the first one it can install.
            names = [n if n in installed else provided_by.get(n) for n in group]
            chosen = next((n for n in names if n), None)
            if chosen is None:
                raise SystemExit(f"no installed package satisfies {' | '.join(group)}")
            if chosen not in found:
                found.add(chosen)
                todo.append(installed[chosen])
    return sorted(found)


def main(deb: str) -> None:
    packages = closure_by_apt(deb) if apt_has_lists() else closure_by_dpkg(deb)
    print("\n".join(packages))


if __name__ == "__main__":
    main(*sys.argv[1:])
