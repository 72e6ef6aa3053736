#!/usr/bin/python3
"""Reads the program's windows from outside, as a Linux screen reader does: walks the at-spi tree
of the running program and prints each element's role and name, one line each, indented by depth.
Fails (status 1) when an element that takes input (a button, check box, text box, list or link)
has no name or a name without a letter or digit, or when the program is not found in time.

Usage: atspi_tree.py APPLICATION-NAME WINDOW-NAME [BUTTON=WINDOW-NAME...]: waits for the window,
then presses each button (found by its accessible name, as a screen reader's user would) and
waits for the window it opens; then prints the tree."""
import sys
import time

import pyatspi

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_LINK, pyatspi.ROLE_TABLE,
}


def find_application(name, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.5)
    return None


def walk(node, depth, faults):
    role = node.getRole()
    name = node.name or ""
    labelled_by = [
        target.name
        for relation in node.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for target in (relation.getTarget(i) for i in range(relation.getNTargets()))
    ]
    extra = f"  (labelled by {labelled_by})" if labelled_by else ""
    print(f"{'  ' * depth}{node.getRoleName()}: {name!r}{extra}")
    if role in INTERACTIVE and not any(c.isalnum() for c in name):
        faults.append(f"{node.getRoleName()} {name!r}")
    if role in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE):
        return  # the rows are the data folder's, not the window's
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, faults)


def wait_for_window(app, name, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.name == name:
                return window
        time.sleep(0.3)
    return None


def find_button(node, name):
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name:
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = find_button(child, name) if child is not None else None
        if found is not None:
            return found
    return None


def main():
    app = find_application(sys.argv[1])
    if app is None:
        print(f"no application {sys.argv[1]!r} on the accessibility bus", file=sys.stderr)
        return 1
    main_window = wait_for_window(app, sys.argv[2])
    if main_window is None:
        print(f"no window {sys.argv[2]!r}", file=sys.stderr)
        return 1
    for step in sys.argv[3:]:
        button_name, window_name = step.split("=", 1)
        button = find_button(main_window, button_name)
        if button is None:
            print(f"no button named {button_name!r}", file=sys.stderr)
            return 1
        button.queryAction().doAction(0)
        if wait_for_window(app, window_name) is None:
            print(f"{button_name!r} opened no window {window_name!r}", file=sys.stderr)
            return 1
    faults = []
    walk(app, 0, faults)
    for fault in faults:
        print(f"unnamed: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
