# SPDX-License-Identifier: MPL-2.0
# Finding Ferdolin's parts on the AT-SPI accessibility bus, for the scripts that read it.
import pyatspi


def walk(node, depth=0):
    """The node and everything below it, depth first."""
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def find(root, predicate):
    return next((n for n in walk(root) if predicate(n)), None)


SEARCH_CAPTION = "Keresendő kifejezés:"


def labelled_by(node, caption):
    """Whether a label of this caption names the node through the labelled-by relation."""
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                if relation.getTarget(i).name == caption:
                    return True
    return False


def search_box(app):
    """The search page's text box, labelled by its caption."""
    return find(app, lambda n: n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                and labelled_by(n, SEARCH_CAPTION))


def application():
    """The program's root on the bus, or None while it is not there."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Ferdolin":
            return app
    return None
