#!/usr/bin/python3
"""Brisklo as a Wayland client: every window opened and closed, and a visible auto-cleanup.

Run through with-x-server.sh and with-wayland.sh with the paths of the brisklo program and of
the fake-usb-sticks helper. Like screen-reader.py, whose session and helpers it uses, it starts
the real program with a home of its own and works it through AT-SPI alone: Options (with its
rule field, which once crashed Qt's Wayland plugin), About, History, a custom cleanup through the
folder dialog with its report and details, the preview of one, then a USB stick connected while
the program runs, cleaned with its progress and report shown. The program must end with 0.
"""

import importlib.util
import os
import subprocess
import sys
from pathlib import Path

found = importlib.util.spec_from_file_location(
    "screen_reader", Path(__file__).with_name("screen-reader.py"))
screen_reader = importlib.util.module_from_spec(found)
found.loader.exec_module(screen_reader)
Program, check = screen_reader.Program, screen_reader.check


def open_and_close(program, main, menu_item, title):
    program.act(program.wait_for("menu item", menu_item, main), "Press")
    program.close(program.window("dialog", title))


def report_lines(program, report):
    return program.lines(program.wait_for("label", "Cleanup report", report))


def choose_folder(program, main, command_role, command):
    """Runs a command that asks for a folder, and takes the one the dialog opens in."""
    program.act(program.wait_for(command_role, command, main), "Press")
    chooser = program.window("dialog", "Select folder to cleanup")
    program.act(program.wait_for("push button", "Choose", chooser), "Press")


def walk(program, sticks):
    main = program.window("frame", "Brisklo")
    check(os.environ.get("QT_QPA_PLATFORM") == "wayland", "not run on Wayland")

    # Options, with the rule field shown and cancelled.
    program.act(program.wait_for("menu item", "Options", main), "Press")
    options = program.window("dialog", "Brisklo Options")
    program.act(program.wait_for("push button", "Add", options), "Press")
    program.close(program.window("dialog", "Add Cleanup Rule"), "Cancel")
    program.close(options, "Cancel")

    open_and_close(program, main, "About", "About")
    open_and_close(program, main, "History", "History")

    # A custom cleanup through the folder dialog, its report and the report's details.
    choose_folder(program, main, "push button", "Custom Cleanup")
    results = program.window("dialog", "Drive refresh statistics")
    check("Total files removed" in report_lines(program, results), "the report has no figures")
    program.act(program.wait_for("push button", "Details…", results), "Press")
    program.close(program.window("dialog", "Cleanup details"))
    program.close(results)

    # The preview of a custom cleanup, closed without cleaning. The progress has the same
    # title: the list's window is the one that offers to clean.
    choose_folder(program, main, "menu item", "Preview Custom Cleanup")
    preview = program.wait_for("push button", "Clean up now")
    while preview.getRoleName() != "dialog":
        preview = preview.parent
    program.close(preview)

    # A stick connected now is cleaned, and the report shows it.
    sticks.stdin.write("add stick\n")
    sticks.stdin.flush()
    mount_point = sticks.stdout.readline().strip()
    check(mount_point.startswith("/"), f"no stick: {mount_point}")
    results = program.window("dialog", "Drive refresh statistics")
    lines = report_lines(program, results)
    for label, value in [("Target path", f"{mount_point}/"),
                         ("Device info", "Generic 8.07 Flash Disk"),
                         ("Total files removed", "1")]:
        check(label in lines and lines[lines.index(label) + 1] == value,
              f'the report does not read "{label}" "{value}":\n' + "\n".join(lines))
    check(not Path(mount_point, ".DS_Store").exists(), "the stick was not cleaned")
    program.close(results)

    program.act(program.wait_for("menu item", "Shutdown", main), "Press")
    status = program.exit_status()
    check(status == 0, f"brisklo ended with {status}")


def test(brisklo, fake_usb_sticks, home, a11y_bus):
    folder = home / "folder"
    screen_reader.make_folder_to_clean(folder)
    screen_reader.write_settings(home, folder)
    # The auto-cleanup with its progress and report.
    with open(home / ".config/Tarnwick/Brisklo.conf", "a") as settings:
        settings.write("SilentAutoCleanup=false\n")
    (home / "runtime").mkdir(mode=0o700)
    with subprocess.Popen([fake_usb_sticks], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          text=True) as sticks:
        os.environ["BRISKLO_SYSFS_ROOT"] = sticks.stdout.readline().strip()
        try:
            with Program(brisklo, home, a11y_bus) as program:
                program.run(lambda: walk(program, sticks))
        finally:
            sticks.stdin.close()


if __name__ == "__main__":
    sys.exit(screen_reader.run_session(
        lambda home, a11y_bus: test(sys.argv[1], sys.argv[2], home, a11y_bus),
        "every window and a visible auto-cleanup on Wayland"))
