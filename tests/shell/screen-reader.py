#!/usr/bin/python3
"""Brisklo as a screen reader meets it, through the real accessibility bus.

Run inside a virtual X server (with-x-server.sh) with the path of the brisklo program. The test
starts a private session bus and at-spi2-core's bus launcher, then the real program with a home
of its own, and uses it only through AT-SPI: it finds the main window's commands by role and
name, opens Options by its menu command, toggles "Run at log-on" and saves, runs a custom cleanup
of a temporary folder and reads the report's figures as text.

Debian's python3-pyatspi serves the system's Python only, hence the interpreter above.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from gi.repository import Gio, GLib

# Long enough for a sanitizer build on a busy machine; each wait ends as soon as its event.
TIMEOUT = 40


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe until it gives something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"gave up waiting for {what}")
        time.sleep(0.1)


def connect(address):
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def check(condition, message):
    if not condition:
        raise Failure(message)


class Desktop:
    """The session: a private session bus and the accessibility bus of at-spi2-core."""

    def __init__(self):
        self.processes = []
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, text=True)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.session = connect(os.environ["DBUS_SESSION_BUS_ADDRESS"])
        # The program and this test both ask the launcher for the accessibility bus, where the
        # registry daemon starts on the first request. (Qt 6.4 given the bus in
        # AT_SPI_BUS_ADDRESS connects too late to register.)
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"])
        self.a11y_bus = connect(wait_for("the accessibility bus", self.a11y_address))

    def start(self, command, **options):
        process = subprocess.Popen(command, **options)
        self.processes.append(process)
        return process

    def a11y_address(self):
        # Not started by the question: a second launcher would make a second bus.
        try:
            return self.session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                          "GetAddress", None, GLib.VariantType("(s)"),
                                          Gio.DBusCallFlags.NO_AUTO_START, -1, None).unpack()[0]
        except GLib.Error:
            return None

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class Program:
    """The brisklo program seen through AT-SPI."""

    def __init__(self, path, home, a11y_bus):
        import pyatspi  # reads the buses from the environment set up above
        self.pyatspi = pyatspi
        self.a11y_bus = a11y_bus
        environment = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                           XDG_STATE_HOME=str(home / ".local/state"),
                           XDG_RUNTIME_DIR=str(home / "runtime"),
                           # X11 unless the caller runs a Wayland compositor for it.
                           QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "xcb"),
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE="en", LC_ALL="C.UTF-8")
        # Qt's own dialogs, whatever desktop the test runs on.
        for name in ("QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"):
            environment.pop(name, None)
        self.process = subprocess.Popen([path], env=environment)
        self.application = wait_for("brisklo on the accessibility bus", self.find_application)

    def find_application(self):
        status = self.process.poll()
        if status is not None:
            raise Failure(f"brisklo ended with {status} before it reached the accessibility bus")
        desktop = self.pyatspi.Registry.getDesktop(0)
        desktop.clear_cache()
        for application in desktop:
            if application is not None and application.get_process_id() == self.process.pid:
                return application
        return None

    def find(self, role, name, root=None):
        """The first accessible of the role and name below root (the whole program)."""
        root = root or self.application
        root.clear_cache()
        return self.pyatspi.findDescendant(
            root, lambda a: a is not None and a.getRoleName() == role and a.name == name)

    def wait_for(self, role, name, root=None):
        return wait_for(f'the {role} "{name}"', lambda: self.find(role, name, root))

    def window(self, role, name):
        return self.wait_for(role, name, self.application)

    def gone(self, window):
        self.application.clear_cache()
        return window not in list(self.application)

    def act(self, accessible, action_name):
        actions = accessible.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        check(action_name in names, f'"{accessible.name}" offers {names}, not {action_name}')
        # Asked without waiting for the answer, as a screen reader does: Qt answers an action
        # that opens a modal dialog only once the dialog has closed.
        self.a11y_bus.call(accessible.app.bus_name, accessible.path, "org.a11y.atspi.Action",
                           "DoAction", GLib.Variant("(i)", (names.index(action_name),)), None,
                           Gio.DBusCallFlags.NONE, -1, None, None)

    def checked(self, accessible):
        accessible.clear_cache()
        return accessible.getState().contains(self.pyatspi.STATE_CHECKED)

    def lines(self, accessible):
        """The lines of accessible's text that hold words, as a screen reader reads them."""
        text = accessible.queryText()
        lines = []
        for offset in range(text.characterCount):
            line, start, end = text.getTextAtOffset(offset, self.pyatspi.TEXT_BOUNDARY_LINE_START)
            # An image stands in the text as U+FFFC.
            if line.strip(" \ufffc") and (line, start, end) not in lines:
                lines.append((line, start, end))
        return [line for line, _, _ in lines]

    def tree(self, accessible=None, depth=0):
        """The accessibles below accessible as lines of role and name, to tell what was seen."""
        accessible = accessible or self.application
        accessible.clear_cache()
        lines = [f'{"  " * depth}{accessible.getRoleName()} "{accessible.name}"']
        for child in accessible:
            if child is not None:
                lines += self.tree(child, depth + 1)
        return lines

    def run(self, steps):
        """Runs steps; a failure tells what AT-SPI shows of the program at that moment."""
        try:
            steps()
        except Failure as failure:
            raise Failure(f"{failure}\nWhat AT-SPI shows of brisklo:\n" +
                          "\n".join(self.tree())) from None

    def close(self, window, button="Close"):
        """Presses the window's button and waits until the window has gone."""
        self.act(self.wait_for("push button", button, window), "Press")
        wait_for(f'"{window.name}" to close', lambda: self.gone(window))

    def exit_status(self):
        return self.process.wait(TIMEOUT)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def write_settings(home, cleanup_folder):
    settings = home / ".config/Tarnwick/Brisklo.conf"
    settings.parent.mkdir(parents=True)
    # Shown at start, no first-run Options, and the folder dialog opening where the test wants.
    settings.write_text("[General]\nFirstRun=false\nRunHidden=false\n"
                        f"LastCleanupFolder={cleanup_folder}\n")


def make_folder_to_clean(root):
    """Two files the default rules select and one they leave; the report's space freed, as
    the volume allocated it to the two."""
    (root / "sub").mkdir(parents=True)
    (root / ".DS_Store").write_bytes(b"x" * 1500)
    (root / "sub/Thumbs.db").write_bytes(b"y" * 600)
    (root / "keep.txt").write_text("kept")
    allocated = sum(os.stat(root / name).st_blocks * 512 for name in (".DS_Store", "sub/Thumbs.db"))
    return f"{allocated / 1024:.2f} Kb"


def test(brisklo, home, a11y_bus):
    folder = home / "stick"
    space_freed = make_folder_to_clean(folder)
    write_settings(home, folder)
    (home / "runtime").mkdir(mode=0o700)

    with Program(brisklo, home, a11y_bus) as program:
        program.run(lambda: use_through_atspi(program, brisklo, home, folder, space_freed))


def use_through_atspi(program, brisklo, home, folder, space_freed):
    main = program.window("frame", "Brisklo")
    for command, description in [
            ("Cleanup USB Memory Drive Now", "Remove unnecessary objects from the drive"),
            ("Cleanup All USB Memory Drives Now", "Remove unnecessary objects from all USB drives"),
            ("Custom Cleanup", "Remove unnecessary objects from folder")]:
        button = program.wait_for("push button", command, main)
        check(button.description == description,
              f'"{command}" is described as "{button.description}"')

    # Options through its menu command, Run at log-on toggled by name, then saved.
    program.act(program.wait_for("menu item", "Options", main), "Press")
    options = program.window("dialog", "Brisklo Options")
    # Its heading reads as its word alone.
    program.wait_for("label", "Options", options)
    run_at_log_on = program.wait_for("check box", "Run at log-on", options)
    check(not program.checked(run_at_log_on), "Run at log-on is checked on a fresh home")
    check(run_at_log_on.description, "Run at log-on has no description")
    program.act(run_at_log_on, "Toggle")
    wait_for("Run at log-on to be checked", lambda: program.checked(run_at_log_on))
    program.act(program.wait_for("push button", "Save", options), "Press")
    entry = home / ".config/autostart/Brisklo.desktop"
    wait_for("the autostart entry", entry.exists)
    check(brisklo in entry.read_text(), f"the autostart entry starts something else:\n"
                                        f"{entry.read_text()}")
    wait_for("Options to close", lambda: program.gone(options))

    # A custom cleanup of the folder the dialog opens in, and the report read as text.
    program.act(program.wait_for("push button", "Custom Cleanup", main), "Press")
    chooser = program.window("dialog", "Select folder to cleanup")
    program.act(program.wait_for("push button", "Choose", chooser), "Press")
    results = program.window("dialog", "Drive refresh statistics")
    # Qt gives a read-only text view the role of a label, with the text interface.
    lines = program.lines(program.wait_for("label", "Cleanup report", results))
    report = "\n".join(lines)
    for label, value in [("Target path", f"{folder}/"), ("Total files removed", "2"),
                         ("Total folders removed", "0"), ("Total space freed", space_freed)]:
        check(label in lines and lines[lines.index(label) + 1] == value,
              f'the report does not read "{label}" "{value}":\n{report}')
    check(not (folder / ".DS_Store").exists() and (folder / "keep.txt").exists(),
          "the cleanup did not remove exactly what the rules select")
    program.close(results)

    program.act(program.wait_for("menu item", "Shutdown", main), "Press")
    status = program.exit_status()
    check(status == 0, f"brisklo ended with {status}")


def run_session(session, passed):
    """Runs session(home, a11y_bus) on a desktop of its own; prints and returns the outcome."""
    try:
        with Desktop() as desktop, tempfile.TemporaryDirectory() as home:
            session(Path(home), desktop.a11y_bus)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print(f"PASS: {passed}")
    return 0


def main(brisklo):
    return run_session(lambda home, a11y_bus: test(brisklo, home, a11y_bus),
                       "commands, Options and the report through AT-SPI")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
