#!/usr/bin/env python3
"""The Debian package that `make package` builds: its control fields, its contents, lintian's
verdict, and that the program it holds starts on a fresh account with nothing but the
package's dependencies. As root under CI it is also installed with dpkg, started from /usr/games
and purged again."""

import argparse
import configparser
import os
import shutil
import tempfile
from datetime import date
from pathlib import Path

from packagingcheck import (PACKAGE, PROGRAM, RunningProgram, Tally, dependency_closure,
                            expected_files, owning_package, parse_relations, read_desktop_entry, run)

# What dpkg-shlibdeps must find for a Qt Widgets program that reads the Sun's place from ERFA,
# and what we add by hand.
LINKED = {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "liberfa1"}
ADDED = {"libqt6svg6", "fonts-dejavu-core", "tzdata"}
# Qt's X11 plug-in opens libXcursor (and with it libXrender) for themed cursors when the machine
# has it, and falls back to the core X cursors when not: no dependency of ours.
OPTIONAL_FOR_QT = {"libxcursor1", "libxrender1"}
# The Debian section for each main category of a menu entry, so that package managers file the
# package where the desktop's menu puts the program.
SECTION_OF_CATEGORY = {
    "AudioVideo": "sound", "Audio": "sound", "Video": "video", "Development": "devel",
    "Education": "education", "Game": "games", "Graphics": "graphics", "Network": "net",
    "Office": "misc", "Science": "science", "Settings": "admin", "System": "admin",
    "Utility": "utils",
}


def check_start(t, where, binary, depends):
    """The program starts as on a fresh account, and all it loads comes from its dependencies."""
    with RunningProgram(binary, wm_class="Orvanta") as program:
        how = "its main window appears" if program.platform == "xcb" else "it keeps running (offscreen)"
        if not t.check(f"{where}: started on a fresh account, {how}", program.started,
                       program.stderr() or "no message"):
            return
        settings = configparser.ConfigParser(interpolation=None)
        settings.read(program.settings_file)
        t.check(f"{where}: the first start keeps today's date in ~/.config/Orvanta/Orvanta.conf",
                settings.get("Settings", "Duration", fallback=None) == date.today().isoformat(),
                program.settings_file.read_text() if program.settings_file.exists() else "no file")
        t.check(f"{where}: nothing is printed at start-up", not program.stderr().strip(), program.stderr())

        closure = dependency_closure(depends)
        outside = []
        owners = set()
        for path in program.mapped_files():
            if path.startswith(str(program.scratch)) or not path.startswith(("/usr/", "/lib")):
                continue
            owner = owning_package(path)
            owners.add(owner)
            if owner and owner != PACKAGE and owner not in closure | OPTIONAL_FOR_QT:
                outside.append(f"{path} ({owner})")
        t.check(f"{where}: the libraries, plug-ins and fonts it loads, from {len(owners)} packages, "
                "all come with its dependencies",
                not outside, "\n".join(outside))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()
    t = Tally()

    scratch = Path(tempfile.mkdtemp(prefix="orvanta-deb-"))
    try:
        out = scratch / "out"
        # Under the strictest umask: the package's folders must not depend on the packager's.
        result = run([args.cpack, "--config", args.build / "CPackConfig.cmake", "-G", "DEB", "-B", out],
                     cwd=args.build, preexec_fn=lambda: os.umask(0o077))
        arch = run(["dpkg", "--print-architecture"]).stdout.strip()
        deb = out / f"{PACKAGE}_{args.version}_{arch}.deb"
        if not t.check(f"cpack builds {deb.name}", result.returncode == 0 and deb.exists(),
                       result.stdout + result.stderr):
            t.finish()

        def field(name):
            return run(["dpkg-deb", "-f", deb, name]).stdout.strip()

        t.check("Package, Version and Architecture are this build's",
                (field("Package"), field("Version"), field("Architecture")) == (PACKAGE, args.version, arch))
        t.check("Priority is optional", field("Priority") == "optional", field("Priority"))
        t.check("the maintainer has an e-mail address", "<" in field("Maintainer") and "@" in field("Maintainer"),
                field("Maintainer"))
        t.check("the home page is the product site", field("Homepage").startswith("https://"), field("Homepage"))
        description = field("Description").splitlines()
        t.check("the description has a synopsis and a long text",
                len(description) > 3 and description[0] and len(description[0]) < 80, "\n".join(description))
        depends = field("Depends")
        names = {n for group in parse_relations(depends) for n in group}
        t.check("Depends holds the shared libraries that dpkg-shlibdeps found", LINKED <= names, depends)
        t.check("the linked Qt libraries carry minimum versions",
                all(f"{lib} (>=" in depends for lib in ("libqt6core6", "libqt6gui6", "libqt6widgets6")), depends)
        t.check("Depends holds the SVG icon engine, the DejaVu fonts and the time zone database", ADDED <= names, depends)
        t.check("xdg-utils and qt6-wayland are recommended",
                field("Recommends") == "xdg-utils, qt6-wayland", field("Recommends"))

        listing = run(["dpkg-deb", "-c", deb]).stdout.splitlines()
        entries = [line.split() for line in listing]
        files = sorted(e[5][2:] for e in entries if not e[0].startswith("d"))
        expected = expected_files()
        t.check("the package holds exactly the expected files", files == expected,
                "unexpected: " + ", ".join(sorted(set(files) - set(expected))) +
                "\nmissing: " + ", ".join(sorted(set(expected) - set(files))))
        t.check("everything in it belongs to root", all(e[1] == "root/root" for e in entries),
                "\n".join(line for line in listing if "root/root" not in line))
        modes = {"d": "drwxr-xr-x", "-": "-rw-r--r--"}
        wrong = [line for line in listing if line.split()[0] != modes.get(line[0])
                 and not (line.endswith("./" + PROGRAM) and line.startswith("-rwxr-xr-x"))]
        t.check("folders and the program are rwxr-xr-x, every other file rw-r--r--", not wrong,
                "\n".join(wrong))

        if shutil.which("lintian"):
            result = run(["lintian", "--pedantic", "--display-info", "--allow-root",
                          "--tag-display-limit", "0", deb])
            tags = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:", "I:", "P:")]
            t.check("lintian --pedantic reports nothing: no error, warning, info or pedantic tag",
                    not tags, "\n".join(tags) + result.stderr)
        else:
            print("SKIP   : lintian is not installed")

        # A scratch root: the package's own files, the machine's libraries.
        root = scratch / "root"
        run(["dpkg-deb", "-x", deb, root])

        desktop_files = sorted((root / "usr/share/applications").glob("*.desktop"))
        categories = read_desktop_entry(desktop_files[0]).get("Categories", "").split(";") \
            if desktop_files else []
        main = [c for c in categories if c in SECTION_OF_CATEGORY]
        t.check("the Section is the one for the menu entry's main category",
                bool(main) and field("Section") == SECTION_OF_CATEGORY[main[0]],
                f"Section {field('Section')}, categories {';'.join(categories)}")
        check_start(t, "unpacked", root / PROGRAM, depends)

        already = run(["dpkg-query", "-W", "-f", "${db:Status-Status}", PACKAGE]).stdout == "installed"
        if os.geteuid() == 0 and os.environ.get("CI") == "true" and not already:
            result = run(["dpkg", "-i", deb], env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
            if t.check("dpkg -i installs it", result.returncode == 0, result.stdout + result.stderr):
                listed = run(["dpkg-query", "-L", PACKAGE]).stdout.splitlines()
                listed_files = sorted(p[1:] for p in listed if p.startswith("/") and not os.path.isdir(p))
                t.check("dpkg lists exactly the expected files", listed_files == expected,
                        "\n".join(listed_files))
                check_start(t, "installed", Path("/") / PROGRAM, depends)
                result = run(["dpkg", "--purge", PACKAGE])
                left = [p for p in expected if os.path.lexists("/" + p)]
                t.check("dpkg --purge removes it and every file it brought", result.returncode == 0 and not left,
                        result.stdout + result.stderr + "\n".join(left))
        else:
            why = "already installed here" if already else "only as root under CI"
            print(f"SKIP   : installing with dpkg ({why})")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    t.finish()


if __name__ == "__main__":
    main()
