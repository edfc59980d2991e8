"""Writes scene files in the layout every scene generator under tools/ uses.

One object a line for its own keys, one line per component (and per overridden object of a
prefab instance), children nested: a change to one field is a one-line diff.
"""

import json


def compact(value):
    return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)


def write_object(o, depth, out):
    """One object: its own keys on one line, one line per component, children nested."""
    pad = "  " * depth
    head = {k: v for k, v in o.items() if k not in ("overrides", "components", "children")}
    parts = [compact(head)[1:-1]]
    out.append(pad + "{" + parts[0] +
               ("," if any(k in o for k in ("overrides", "components", "children")) else ""))
    if "overrides" in o:
        # One line per overridden object.
        out.append(pad + '  "overrides": {')
        items = list(o["overrides"].items())
        for i, (oid, keys) in enumerate(items):
            out.append(pad + "    " + compact(oid) + ": " + compact(keys) +
                       ("," if i + 1 < len(items) else ""))
        out.append(pad + "  }" + ("," if "components" in o or "children" in o else ""))
    if "components" in o:
        out.append(pad + '  "components": [')
        for i, c in enumerate(o["components"]):
            out.append(pad + "    " + compact(c) + ("," if i + 1 < len(o["components"]) else ""))
        out.append(pad + "  ]" + ("," if "children" in o else ""))
    if "children" in o:
        out.append(pad + '  "children": [')
        for i, child in enumerate(o["children"]):
            write_object(child, depth + 2, out)
            if i + 1 < len(o["children"]):
                out[-1] += ","
        out.append(pad + "  ]")
    out.append(pad + "}")


def scene_text(scene):
    out = ["{", '  "name": %s,' % compact(scene["name"]), '  "objects": [']
    for i, o in enumerate(scene["objects"]):
        write_object(o, 2, out)
        if i + 1 < len(scene["objects"]):
            out[-1] += ","
    out += ["  ]", "}"]
    return "\n".join(out) + "\n"
