"""What the packaging tests share: a tally of named checks, the expected file list, starting an
installed copy of the program on a private X server, and the Debian dependency closure."""

import configparser
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PACKAGE = "orvanta"
# Where the program lands below the root of an install: a game's folder.
PROGRAM = "usr/games/orvanta"
HERE = Path(__file__).resolve().parent


class Tally:
    """Named checks, each printed as it is decided; the closing line is read by CI."""

    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, name, ok, detail=""):
        if ok:
            self.passed += 1
            print(f"PASS   : {name}")
        else:
            self.failed += 1
            print(f"FAIL!  : {name}")
            for line in str(detail).splitlines():
                print(f"         {line}")
        sys.stdout.flush()
        return ok

    def finish(self):
        print(f"{self.passed} passed, {self.failed} failed")
        sys.exit(1 if self.failed else 0)


def run(args, **kwargs):
    kwargs.setdefault("stdout", subprocess.PIPE)
    kwargs.setdefault("stderr", subprocess.PIPE)
    kwargs.setdefault("text", True)
    return subprocess.run([str(a) for a in args], **kwargs)


def expected_files():
    return sorted(line.strip() for line in (HERE / "installed-files.txt").read_text().splitlines()
                  if line.strip())


def files_below(root):
    """Every file and link below root, relative to it; folders are left out."""
    root = Path(root)
    return sorted(str(p.relative_to(root)) for p in root.rglob("*") if not p.is_dir())


def read_desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def minimal_environment(home, runtime):
    """The environment of a first start on a fresh account: nothing of ours leaks in."""
    env = {
        "PATH": "/usr/bin:/bin",
        "HOME": str(home),
        "XDG_RUNTIME_DIR": str(runtime),
        # Named outright, as a fresh account's defaults would be, so that no
        # other test's settings or temporary files can meet these.
        "XDG_CONFIG_HOME": str(home / ".config"),
        "TMPDIR": str(runtime.parent / "tmp"),
        "LANG": "C.UTF-8",
    }
    return env


class PrivateDisplay:
    """An Xvfb server of our own, on a display number it picks itself."""

    def __init__(self):
        self.process = None
        self.display = None

    def __enter__(self):
        if not shutil.which("Xvfb"):
            return self
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            # -noreset: an X server resets when its last client leaves, and a program that
            # connects meanwhile is turned away; the probes here come and go all the time.
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
             "-screen", "0", "1280x1024x24"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if number:
            self.display = f":{number}"
        return self

    def __exit__(self, *exc):
        if self.process:
            self.process.terminate()
            self.process.wait(timeout=10)


def viewable_windows_of_class(display, wm_class):
    """Ids of the viewable top-level windows whose WM_CLASS class part is wm_class."""
    env = {"DISPLAY": display, "PATH": "/usr/bin:/bin"}
    tree = run(["xwininfo", "-root", "-tree"], env=env).stdout
    ids = []
    for line in tree.splitlines():
        m = re.match(r'\s*(0x[0-9a-f]+) .*\("([^"]*)" "([^"]*)"\)', line)
        if m and m.group(3) == wm_class:
            info = run(["xwininfo", "-id", m.group(1)], env=env).stdout
            if "IsViewable" in info:
                ids.append(m.group(1))
    return ids


class RunningProgram:
    """Starts a program as on a fresh account and waits until its main window is up.

    On a private X server the window is found by its WM_CLASS, the name the desktop matches
    against the menu entry's StartupWMClass; without one, Qt's offscreen platform stands in
    and a process still alive after writing its first settings counts as started."""

    def __init__(self, binary, wm_class, timeout=30):
        self.binary = binary
        self.wm_class = wm_class
        self.timeout = timeout
        self.scratch = Path(tempfile.mkdtemp(prefix="orvanta-start-"))
        self.home = self.scratch / "home"
        self.runtime = self.scratch / "run"
        self.home.mkdir()
        self.runtime.mkdir(mode=0o700)
        (self.scratch / "tmp").mkdir()
        self.process = None
        self.display = PrivateDisplay()
        self.window = None
        self.stderr_path = self.scratch / "stderr.txt"

    @property
    def settings_file(self):
        return self.home / ".config" / "Orvanta" / "Orvanta.conf"

    def __enter__(self):
        self.display.__enter__()
        env = minimal_environment(self.home, self.runtime)
        if self.display.display and shutil.which("xwininfo"):
            env["DISPLAY"] = self.display.display
            env["QT_QPA_PLATFORM"] = "xcb"
        else:
            env["QT_QPA_PLATFORM"] = "offscreen"
        self.platform = env["QT_QPA_PLATFORM"]
        with open(self.stderr_path, "w") as err:
            self.process = subprocess.Popen([str(self.binary)], env=env, cwd=self.scratch,
                                            stdout=subprocess.DEVNULL, stderr=err)
        deadline = time.monotonic() + self.timeout
        while time.monotonic() < deadline and self.process.poll() is None:
            if self.platform == "xcb":
                windows = viewable_windows_of_class(self.display.display, self.wm_class)
                if windows:
                    self.window = windows[0]
                    break
            elif self.settings_file.exists():
                time.sleep(1.0)
                if self.process.poll() is None:
                    self.window = "offscreen"
                break
            time.sleep(0.2)
        return self

    @property
    def started(self):
        return self.window is not None and self.process.poll() is None

    def stderr(self):
        return self.stderr_path.read_text(errors="replace")

    def mapped_files(self):
        """The files the running program has mapped: its libraries, plug-ins and fonts."""
        files = set()
        for line in Path(f"/proc/{self.process.pid}/maps").read_text().splitlines():
            parts = line.split(None, 5)
            if len(parts) == 6 and parts[5].startswith("/"):
                files.add(parts[5].strip())
        return sorted(files)

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.display.__exit__(*exc)
        shutil.rmtree(self.scratch, ignore_errors=True)


def owning_package(path):
    """The installed Debian package that owns path, trying both sides of the merged /usr."""
    candidates = [path, os.path.realpath(path)]
    for p in list(candidates):
        if p.startswith("/usr/lib/"):
            candidates.append(p[len("/usr"):])
        elif p.startswith("/lib/"):
            candidates.append("/usr" + p)
    for p in candidates:
        result = run(["dpkg-query", "-S", p])
        if result.returncode == 0:
            # "libqt6core6:amd64: /usr/lib/..." (or "a, b: path" for shared files)
            owners = result.stdout.splitlines()[0].rsplit(": ", 1)[0]
            return owners.split(",")[0].strip().split(":")[0]
    return None


def parse_relations(field):
    """A Depends field as a list of alternatives, each a list of bare package names."""
    groups = []
    for group in field.split(","):
        names = [re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", alt).strip().split(":")[0]
                 for alt in group.split("|")]
        names = [n for n in names if n]
        if names:
            groups.append(names)
    return groups


def installed_packages():
    """The installed packages with their Depends and Pre-Depends, for each virtual name the
    installed packages that provide it, and the essential packages."""
    listing = run(["dpkg-query", "-W", "-f",
                   "${Package}\t${Provides}\t${db:Status-Status}\t${Essential}\t"
                   "${Depends}, ${Pre-Depends}\n"]).stdout
    depends = {}
    providers = {}
    essential = set()
    for line in listing.splitlines():
        name, provides, status, is_essential, relations = (line.split("\t") + [""] * 4)[:5]
        if status != "installed":
            continue
        depends[name] = relations
        if is_essential == "yes":
            essential.add(name)
        for group in parse_relations(provides):
            for virtual in group:
                providers.setdefault(virtual, set()).add(name)
    return depends, providers, essential


def dependency_closure(depends_field):
    """Every installed package that the Depends field pulls in, directly or through others,
    with the essential packages that every Debian system has. Of alternatives, every installed
    one counts: any of them may be what a machine has."""
    depends, providers, essential = installed_packages()
    closure = set()
    pending = [depends_field, ", ".join(essential)]
    while pending:
        for group in parse_relations(pending.pop()):
            for name in group:
                for pkg in ({name} & depends.keys()) | providers.get(name, set()):
                    if pkg not in closure:
                        closure.add(pkg)
                        pending.append(depends[pkg])
    return closure
