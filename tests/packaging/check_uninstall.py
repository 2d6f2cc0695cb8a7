#!/usr/bin/env python3
"""`make uninstall` takes away what `make install` put in place and nothing else: not what a
staged install (as `make package` and `make test` run them, below /usr) wrote, and never a
file that a Debian package owns."""

import argparse
import os
import shutil
import tempfile
from pathlib import Path

from packagingcheck import Tally, expected_files, run

NOBODY = 65534


def under_prefix(prefix):
    """The expected files as a `make install PREFIX=<prefix>` lays them out."""
    return sorted(str(prefix / Path(f).relative_to("usr")) for f in expected_files())


def give_to_nobody(*paths):
    """As root, the refusal cases run as nobody: their own files must be nobody's."""
    if os.geteuid() == 0:
        for p in paths:
            os.chown(p, NOBODY, NOBODY)


def present(paths):
    return [p for p in paths if os.path.lexists(p)]


def dpkg_owned_cases(folder):
    """Records that name a file of a Debian package, each with the file it names."""
    cases = [("a package's file by the name dpkg has for it", "/usr/bin/dpkg")]
    # On a merged /usr, /bin is /usr/bin: coreutils registers /bin/ls, the same file as /usr/bin/ls.
    if os.path.realpath("/bin") == "/usr/bin":
        cases.append(("the same file by its other name on a merged /usr", "/usr/bin/ls"))
    # A record may reach the file through a link of its own on the way.
    link = folder / "link-to-usr-bin"
    link.symlink_to("/usr/bin")
    cases.append(("a package's file through a linked folder", str(link / "dpkg")))
    return cases


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, type=Path)
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--cmake", required=True)
    args = parser.parse_args()
    t = Tally()

    def make(*targets_and_vars, env=None, as_nobody=False):
        command = ["make", "-s", "-C", args.source, *targets_and_vars, f"BUILD_DIR={args.build}"]
        # A refusal that failed would delete a package's file: as root, the attempt runs as
        # nobody, who cannot.
        if as_nobody and os.geteuid() == 0:
            command = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", *command]
        return run(command, env=env)

    scratch = Path(tempfile.mkdtemp(prefix="orvanta-uninstall-"))
    try:
        record = scratch / "record"

        # A build that is not up to date (as 'make run' leaves the folder, with the program
        # alone built) is not installed. The program gets its time back afterwards.
        program = args.build / "orvanta"
        program_time = program.stat()
        os.utime(program, (0, 0))
        try:
            result = make("install", f"PREFIX={scratch / 'stale'}", f"INSTALL_RECORD={record}")
        finally:
            os.utime(program, ns=(program_time.st_atime_ns, program_time.st_mtime_ns))
        t.check("make install of an out-of-date build refuses, saying to run make first",
                result.returncode != 0 and "run 'make' first" in result.stderr,
                result.stdout + result.stderr)
        t.check("and installs nothing", not (scratch / "stale").exists() and not record.exists())

        prefixes = [scratch / "prefix", scratch / "second prefix"]
        installed = []
        for prefix in prefixes:
            result = make("install", f"PREFIX={prefix}", f"INSTALL_RECORD={record}")
            t.check(f"make install into {prefix.name} succeeds", result.returncode == 0,
                    result.stdout + result.stderr)
            installed += under_prefix(prefix)
        recorded = sorted(record.read_text().split("\n")[:-1]) if record.exists() else []
        t.check("the record lists exactly what both installs put in place",
                recorded == sorted(installed),
                "unexpected: " + ", ".join(sorted(set(recorded) - set(installed))) +
                "\nmissing: " + ", ".join(sorted(set(installed) - set(recorded))))
        before = record.read_bytes() if record.exists() else b""

        # The staged installs that follow a real one: CMake's as the package and the tests run
        # it, and make's own with DESTDIR.
        stages = [scratch / "stage-cmake", scratch / "stage-make"]
        result = run([args.cmake, "--install", args.build, "--prefix", "/usr"],
                     env=dict(os.environ, DESTDIR=str(stages[0])))
        t.check("a staged cmake --install succeeds", result.returncode == 0, result.stdout + result.stderr)
        result = make("install", "PREFIX=/usr", f"INSTALL_RECORD={record}",
                      env=dict(os.environ, DESTDIR=str(stages[1])))
        t.check("a staged make install succeeds", result.returncode == 0, result.stdout + result.stderr)
        staged = [str(stage / f) for stage in stages for f in expected_files()]
        t.check("both staged installs are complete", present(staged) == staged,
                "missing: " + ", ".join(sorted(set(staged) - set(present(staged)))))
        t.check("staged installs leave the record alone",
                record.exists() and record.read_bytes() == before)

        result = make("uninstall", f"INSTALL_RECORD={record}")
        t.check("make uninstall succeeds", result.returncode == 0, result.stdout + result.stderr)
        t.check("make uninstall removes every file that make install put in place",
                not present(installed), "left: " + ", ".join(present(installed)))
        t.check("and none of the staged ones", present(staged) == staged,
                "removed: " + ", ".join(sorted(set(staged) - set(present(staged)))))
        t.check("and forgets what it removed", not record.exists())

        result = make("uninstall", f"INSTALL_RECORD={record}")
        t.check("a second make uninstall has nothing to do and says so",
                result.returncode != 0 and "Nothing to uninstall" in result.stderr,
                result.stdout + result.stderr)

        # Records that name a Debian package's file: refused, and nothing of theirs removed.
        refusals = scratch / "refusals"
        refusals.mkdir()
        give_to_nobody(refusals)
        scratch.chmod(0o755)
        for name, owned in dpkg_owned_cases(refusals):
            ours = refusals / "ours"
            ours.write_text("")
            case_record = refusals / "record"
            case_record.write_text(f"{ours}\n{owned}\n")
            give_to_nobody(ours, case_record)
            result = make("uninstall", f"INSTALL_RECORD={case_record}", as_nobody=True)
            t.check(f"{name}: make uninstall refuses, naming the file and its package",
                    result.returncode != 0 and f"Not removing {owned}: it belongs to the Debian package"
                    in result.stderr, result.stdout + result.stderr)
            t.check(f"{name}: nothing is removed", ours.exists() and os.path.lexists(owned)
                    and case_record.exists())

        # A name with a wildcard in it is a name, not a pattern that matches a package's file.
        ours = refusals / "ours"
        ours.write_text("")
        case_record = refusals / "record"
        case_record.write_text(f"{ours}\n/usr/bin/dpk*\n")
        give_to_nobody(ours, case_record)
        result = make("uninstall", f"INSTALL_RECORD={case_record}", as_nobody=True)
        t.check("a recorded name with a wildcard is taken literally",
                result.returncode == 0 and not ours.exists(), result.stdout + result.stderr)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    t.finish()


if __name__ == "__main__":
    main()
