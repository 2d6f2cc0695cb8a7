#!/usr/bin/env python3
"""A reading made from outside, the way a screen reader makes it.

Starts the real program with the Linux accessibility bridge on, finds its
controls on the AT-SPI bus by role and name, and drives it through the
accessibility interfaces alone: types the name through EditableText, opens the
date lists through their actions and picks entries with keys sent by the AT-SPI
device event controller, presses buttons, tabs and menu items through their
Action interfaces, and reads every answer back from the bus.

Run it inside a private session bus:
    dbus-run-session -- /usr/bin/python3 reading_via_atspi.py <orvanta>

It starts its own X server (Xvfb, on a display Xvfb picks itself, so that
parallel runs never share one), the accessibility bus launcher (and so the
accessibility bus and the registry below it) and the program, and ends
everything it started before it returns.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TOTAL_SECONDS = 70
STEP_SECONDS = 10

KEY_DOWN = 0xFF54
KEY_UP = 0xFF52
KEY_RETURN = 0xFF0D

LAUNCHERS = (
    "/usr/libexec/at-spi-bus-launcher",
    "/usr/lib/at-spi2-core/at-spi-bus-launcher",
)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=STEP_SECONDS, interval=0.05):
    """Polls probe() until it returns something true; fails after timeout."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = probe()
            if result:
                return result
        except Failure:
            raise
        except Exception as error:  # the tree changes under our feet: try again
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise Failure(f"timed out after {timeout} s waiting for {what}{detail}")
        time.sleep(interval)


def descendants_of(pid):
    """Every live process below pid, found through /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(entry))
        except (OSError, IndexError, ValueError):
            continue
    found, queue = [], [pid]
    while queue:
        for child in children.get(queue.pop(), []):
            found.append(child)
            queue.append(child)
    return found


def alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def end_process_tree(process, name, log):
    """Ends process and everything it started; says so when force was needed."""
    if process is None:
        return True
    below = descendants_of(process.pid)
    clean = True
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            log(f"{name} ignored SIGTERM: killing it")
            process.kill()
            process.wait(timeout=5)
            clean = False
    deadline = time.monotonic() + 5
    while any(alive(pid) for pid in below) and time.monotonic() < deadline:
        time.sleep(0.05)
    for pid in below:
        if alive(pid):
            log(f"process {pid} started by {name} outlived it: killing it")
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            clean = False
    return clean


def read_display(fd, xvfb):
    """The display number Xvfb writes once it is ready to take clients."""
    check(xvfb.poll() is None, f"Xvfb ended with code {xvfb.poll()}")
    data = b""
    while not data.endswith(b"\n"):
        chunk = os.read(fd, 16)
        if not chunk:
            return None
        data += chunk
    return ":" + str(int(data.strip()))


def session_bus_has(name):
    from gi.repository import Gio, GLib

    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus", "NameHasOwner",
                          GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                          Gio.DBusCallFlags.NONE, 2000, None)
    return reply.unpack()[0]


class Reader:
    """Finds things on the accessibility bus below one application."""

    def __init__(self, pyatspi, pid, process):
        self.atspi = pyatspi
        self.pid = pid
        self.process = process
        self.app = None

    def find_app(self):
        def probe():
            desktop = self.atspi.Registry.getDesktop(0)
            # Without a running event loop the desktop's list of programs is
            # not kept up to date: ask afresh each time.
            desktop.clear_cache()
            check(self.process.poll() is None, f"the program ended with code {self.process.poll()}")
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                if app is not None and app.get_process_id() == self.pid:
                    return app
            return None

        self.app = wait_for("the program on the accessibility bus", probe, timeout=20)
        return self.app

    def all(self, predicate, root=None):
        return self.atspi.findAllDescendants(root or self.app, predicate)

    def find(self, what, predicate, root=None, timeout=STEP_SECONDS):
        def probe():
            found = self.all(predicate, root)
            return found[0] if found else None

        return wait_for(what, probe, timeout=timeout)

    def role(self, role, name=None, root=None, timeout=STEP_SECONDS):
        what = f"{role.value_nick if hasattr(role, 'value_nick') else role} {name!r}"
        return self.find(what, lambda o: o.getRole() == role and (name is None or o.name == name),
                         root, timeout)

    def gone(self, what, predicate):
        wait_for(f"{what} to go", lambda: not self.all(predicate))

    @staticmethod
    def press(accessible, *action_names):
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for wanted in action_names:
            if wanted in names:
                check(action.doAction(names.index(wanted)), f"{accessible.name!r}: {wanted} refused")
                return
        raise Failure(f"{accessible.name!r} offers none of {action_names}: only {names}")

    def labels_of(self, accessible):
        labels = []
        for relation in accessible.getRelationSet():
            if relation.getRelationType() == self.atspi.RELATION_LABELLED_BY:
                labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        return labels


def pick_list_entry(reader, keys, combo, wanted):
    """Opens a drop-down list through its action and moves to the wanted entry
    with arrow keys, as a keyboard user does. The entries, and the one on show,
    are read from the bus: the list's items in order and the list's name."""
    atspi = reader.atspi
    entries = [item.name for item in reader.all(lambda o: o.getRole() == atspi.ROLE_LIST_ITEM, combo)]
    check(wanted in entries, f"{wanted!r} is not an entry of the list: {entries[:5]}...")
    for _ in range(3):
        if combo.name == wanted:
            return
        steps = entries.index(wanted) - entries.index(combo.name)
        before = combo.name
        reader.press(combo, "ShowMenu", "Press")
        popup = combo.getChildAtIndex(0)
        wait_for(f"the {before!r} list to open",
                 lambda: popup.getState().contains(atspi.STATE_SHOWING))
        key = KEY_DOWN if steps > 0 else KEY_UP
        for _ in range(abs(steps)):
            keys(key)
        keys(KEY_RETURN)
        try:
            wait_for(f"the list to show {wanted!r}", lambda: combo.name == wanted, timeout=5)
        except Failure:
            continue
    check(combo.name == wanted, f"the list shows {combo.name!r}, not {wanted!r}")


def run(binary, log):
    workdir = tempfile.mkdtemp(prefix="orvanta-atspi-")
    xvfb = launcher = program = program_log = None
    failures = []
    try:
        env = dict(os.environ)
        for key, folder in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"),
                            ("XDG_RUNTIME_DIR", "runtime"), ("XDG_CACHE_HOME", "cache"),
                            ("XDG_DATA_HOME", "data"), ("TMPDIR", "tmp")):
            path = os.path.join(workdir, folder)
            os.makedirs(path, mode=0o700)
            env[key] = path

        # An X server of our own: Xvfb picks a free display itself and tells us
        # which, so runs side by side never meet on one display.
        xvfb_path = shutil.which("Xvfb")
        check(xvfb_path, "no Xvfb (package xvfb)")
        read_end, write_end = os.pipe()
        # -noreset: a server resets when its last client leaves, and turns away whoever
        # connects meanwhile ("could not connect to display"); nothing here wants a reset.
        xvfb = subprocess.Popen([xvfb_path, "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        display = wait_for("Xvfb to start", lambda: read_display(read_end, xvfb))
        os.close(read_end)
        env["DISPLAY"] = display

        launcher_path = next((p for p in LAUNCHERS if os.access(p, os.X_OK)), None)
        check(launcher_path, f"no at-spi-bus-launcher in {LAUNCHERS} (package at-spi2-core)")
        check("DBUS_SESSION_BUS_ADDRESS" in os.environ, "no session bus: run under dbus-run-session")
        launcher = subprocess.Popen([launcher_path, "--launch-immediately", "--a11y=1"], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the accessibility bus", lambda: session_bus_has("org.a11y.Bus"))

        try:
            import pyatspi
        except ImportError as error:
            raise Failure(f"pyatspi is missing ({error}): install python3-pyatspi")

        def keys(keysym):
            pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)

        program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program_log = open(os.path.join(workdir, "orvanta.log"), "w+")
        program = subprocess.Popen([binary], env=program_env, stdout=program_log,
                                   stderr=subprocess.STDOUT)
        reader = Reader(pyatspi, program.pid, program)
        app = reader.find_app()
        check(app.name == "Orvanta", f"the program calls itself {app.name!r}")
        log(f"found {app.name} (pid {program.pid}) on the accessibility bus")

        main = reader.role(pyatspi.ROLE_FRAME, "Orvanta v1.0", root=app)
        # First start: the date is written, nothing is asked before the window.
        check(not reader.all(lambda o: o.getRole() == pyatspi.ROLE_ALERT),
              "a question was on show at the first start")
        button = reader.role(pyatspi.ROLE_PUSH_BUTTON, "Get My Roman Astrology Reading", root=main)
        binding = button.queryAction().getKeyBinding(0)
        check("G" in binding.upper(), f"the reading button's access key reads {binding!r}")

        # A reading without a name: the refusal is announced as an alert.
        reader.press(button, "Press")
        alert = reader.role(pyatspi.ROLE_ALERT)
        said = [o.name for o in reader.all(lambda o: o.getRole() == pyatspi.ROLE_LABEL, alert)]
        check("Please Enter Your Name" in said, f"the alert says {said}")
        reader.press(reader.role(pyatspi.ROLE_PUSH_BUTTON, "OK", root=alert), "Press")
        reader.gone("the alert", lambda o: o.getRole() == pyatspi.ROLE_ALERT)
        log("an empty name is refused by an alert that a screen reader announces")

        name_box = reader.role(pyatspi.ROLE_TEXT, "Name", root=main)
        check(reader.labels_of(name_box) and "Name" in reader.labels_of(name_box),
              f"the name box is labelled by {reader.labels_of(name_box)}")
        check(name_box.queryEditableText().setTextContents("Livia"), "the name box refused the text")
        wait_for("the name to arrive", lambda: name_box.queryText().getText(0, -1) == "Livia")

        lists = {}
        for caption in ("Date", "Month", "Year"):
            lists[caption] = reader.find(
                f"the list labelled {caption!r}",
                lambda o, c=caption: o.getRole() == pyatspi.ROLE_COMBO_BOX and c in reader.labels_of(o),
                root=main)
        check(lists["Month"].description == "Month of birth",
              f"the month list is described as {lists['Month'].description!r}")
        pick_list_entry(reader, keys, lists["Date"], "5")
        pick_list_entry(reader, keys, lists["Month"], "August")
        pick_list_entry(reader, keys, lists["Year"], "1990")
        log("date picked through the lists: 5 August 1990")

        reader.press(button, "Press")
        sign = reader.find("the sign value", lambda o: o.getRole() == pyatspi.ROLE_LABEL
                           and o.name.startswith("Sign: ") and o.name != "Sign: Sagittarius",
                           root=main)
        check(sign.name == "Sign: LEO", f"the sign reads {sign.name!r}")
        check("Sign" in reader.labels_of(sign), f"the sign value is labelled by {reader.labels_of(sign)}")
        element = reader.role(pyatspi.ROLE_LABEL, "Element: Fire", root=main)
        check("Element" in reader.labels_of(element), "the element value has no caption")
        reader.role(pyatspi.ROLE_IMAGE, "Sun sign picture: Leo", root=main)
        check(not reader.all(lambda o: o.getRole() == pyatspi.ROLE_ALERT), "the reading raised a message")
        log("sun-sign page read back: Sign: LEO, Element: Fire, Sun sign picture: Leo")

        tabs = reader.role(pyatspi.ROLE_PAGE_TAB_LIST, root=main)
        check(tabs.name == "Sun Sign Details", f"the reading opened on the {tabs.name!r} tab")
        reader.press(reader.role(pyatspi.ROLE_PAGE_TAB, "Roman Astrology Details", root=tabs), "Press")
        # The tab list is named after the tab that is selected.
        wait_for("the deity tab to be selected", lambda: tabs.name == "Roman Astrology Details")
        reader.role(pyatspi.ROLE_LABEL, "Roman Sign: VENUS", root=main)
        reader.role(pyatspi.ROLE_IMAGE, "Deity picture: Venus", root=main)
        log("deity page read back: Roman Sign: VENUS, Deity picture: Venus")

        # Leo has one deity: Next says so in an alert.
        reader.press(reader.role(pyatspi.ROLE_PUSH_BUTTON, "Next deity", root=main), "Press")
        alert = reader.role(pyatspi.ROLE_ALERT)
        said = [o.name for o in reader.all(lambda o: o.getRole() == pyatspi.ROLE_LABEL, alert)]
        check("You are at the last record" in said, f"the alert says {said}")
        reader.press(reader.role(pyatspi.ROLE_PUSH_BUTTON, "OK", root=alert), "Press")
        reader.gone("the alert", lambda o: o.getRole() == pyatspi.ROLE_ALERT)
        reader.role(pyatspi.ROLE_LABEL, "Roman Sign: VENUS", root=main)

        # Leave through the File menu; the exit screen takes over and ends the program.
        exit_item = reader.find("the Exit menu item",
                                lambda o: o.getRole() == pyatspi.ROLE_MENU_ITEM and o.name == "Exit",
                                root=main)
        reader.press(exit_item, "Press", "Click", "Toggle")
        exit_button = reader.find(
            "the exit screen's Exit button",
            lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Exit")
        reader.role(pyatspi.ROLE_TEXT, "Your Name")
        reader.press(exit_button, "Press")
        try:
            code = program.wait(timeout=STEP_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after Exit on the exit screen")
        check(code == 0, f"the program ended with code {code}")
        log("left through File > Exit and the exit screen's Exit button")
    except Failure as failure:
        failures.append(str(failure))
        if program_log is not None:
            program_log.seek(0)
            said = program_log.read().strip()
            if said:
                log("the program said:\n" + said[-2000:])
    finally:
        if program is not None and program.poll() is None:
            failures.append("the program was still running at the end")
        if not end_process_tree(program, "orvanta", log):
            failures.append("orvanta had to be killed")
        if not end_process_tree(launcher, "at-spi-bus-launcher", log):
            failures.append("the accessibility bus did not end cleanly")
        if not end_process_tree(xvfb, "Xvfb", log):
            failures.append("Xvfb did not end cleanly")
        if program_log is not None:
            program_log.close()
        shutil.rmtree(workdir, ignore_errors=True)
    return failures


def main():
    if len(sys.argv) != 2:
        print("usage: reading_via_atspi.py <orvanta binary>", file=sys.stderr)
        return 2

    def on_alarm(signum, frame):
        raise Failure(f"the whole run took longer than {TOTAL_SECONDS} s")

    signal.signal(signal.SIGALRM, on_alarm)
    signal.alarm(TOTAL_SECONDS)
    started = time.monotonic()

    def log(message):
        print(f"[{time.monotonic() - started:5.1f} s] {message}", flush=True)

    failures = run(sys.argv[1], log)
    signal.alarm(0)
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if not failures:
        log("PASS")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
