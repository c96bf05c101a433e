"""Lets ezdxf read an exported drawing, write one to import, or read a whole library of drawings.

outside_reader.py list FILE
outside_reader.py write FILE VERSION
outside_reader.py library FOLDER
"""
import os
import re
import sys

import ezdxf
from ezdxf import recover

VALUES = {
    "LINE": ["start", "end"],
    "ARC": ["center", "radius", "start_angle", "end_angle"],
    "CIRCLE": ["center", "radius"],
    "TEXT": ["insert", "height", "text"],
    "POINT": ["location"],
}


def unescape(text):
    """Resolves the \\U+XXXX escapes, which ezdxf leaves in texts; two of them may make one character."""
    units = re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda escape: chr(int(escape[1], 16)), text)
    return units.encode("utf-16", "surrogatepass").decode("utf-16")


def show(value):
    if isinstance(value, str):
        return unescape(value)
    if isinstance(value, float):
        return f"{value:g}"
    return f"({value.x:g},{value.y:g})"


def list_entities(path):
    drawing = ezdxf.readfile(path)
    for entity in drawing.modelspace():
        layer = drawing.layers.get(entity.dxf.layer)
        values = [show(entity.dxf.get(name)) for name in VALUES[entity.dxftype()]]
        print(entity.dxftype(), f"{layer.dxf.name}:{layer.color}", entity.dxf.color, *values)


def write(path, version):
    drawing = ezdxf.new(version)
    drawing.layers.add("衬砌", color=1)
    drawing.blocks.new("unused").add_line((9, 9), (8, 8))
    space = drawing.modelspace()
    space.add_lwpolyline([(0, 0), (2, 0), (2, 1)], close=True)
    space.add_mtext("\\A1;围岩", {"insert": (5, 6)})
    space.add_text("隧洞 A", dxfattribs={"insert": (3, 4), "height": 0.5, "rotation": 45, "style": "Standard"})
    space.add_ellipse((0, 0), (2, 0), 0.5)
    space.add_circle((1, 2), 2.8)
    space.add_arc((0, 0), 2.5, 350, 10)
    space.add_line((1, 2), (4, 6), {"layer": "衬砌"})
    drawing.saveas(path)


def number(value):
    return f"{value:.10g}"


def point(vector):
    return f"{number(vector.x)} {number(vector.y)}"


def text_height(entity):
    """Group 40 is the height of the characters, 43 that of the whole box; Pellun takes 12 where neither is given."""
    return number(entity.dxf.get("char_height", entity.dxf.get("rect_height", 12)))


def one_line(text):
    text = unescape(text)
    return text.replace("\\", "\\\\").replace("\n", "\\n")


DESCRIBE = {
    "LINE": lambda e: f"{point(e.dxf.start)} {point(e.dxf.end)}",
    "ARC": lambda e: f"{point(e.dxf.center)} {number(e.dxf.radius)} {number(e.dxf.start_angle)} {number(e.dxf.end_angle)}",
    "CIRCLE": lambda e: f"{point(e.dxf.center)} {number(e.dxf.radius)}",
    "TEXT": lambda e: f"{point(e.dxf.insert)} {number(e.dxf.height)} {one_line(e.dxf.text)}",
    "MTEXT": lambda e: f"{point(e.dxf.insert)} {text_height(e)} {one_line(e.plain_text(fast=False))}",
    "LWPOLYLINE": lambda e: " ".join([str(int(e.closed))] + [f"{number(x)} {number(y)}" for x, y in e.get_points("xy")]),
}


def read_either_way(path):
    """The strict reading, or that of the recover mode where the strict one refuses."""
    try:
        return ezdxf.readfile(path), "strict"
    except ezdxf.DXFStructureError:
        return recover.readfile(path)[0], "recovered"


def list_library(folder):
    """For each drawing its name and how it was read, then its entities of the kinds that Pellun reads, kind by kind
    in Pellun's order, and the count of each other kind."""
    for parent, folders, files in os.walk(folder):
        folders.sort()
        for name in sorted(f for f in files if f.lower().endswith(".dxf")):
            path = os.path.join(parent, name)
            drawing, mode = read_either_way(path)
            print("DRAWING", os.path.relpath(path, folder), mode)
            read = {kind: [] for kind in DESCRIBE}
            others = {}
            for entity in drawing.modelspace():
                kind = entity.dxftype()
                if kind in DESCRIBE:
                    # Both kinds of text become texts of one kind.
                    label = "TEXT" if kind == "MTEXT" else kind
                    read[kind].append(f"{label} {entity.dxf.layer} {DESCRIBE[kind](entity)}")
                else:
                    others[kind] = others.get(kind, 0) + 1
            for lines in read.values():
                print(*lines, sep="\n", end="\n" if lines else "")
            for kind, count in sorted(others.items()):
                print("OTHER", kind, count)


sys.stdout.reconfigure(encoding="utf-8")
{"list": list_entities, "write": write, "library": list_library}[sys.argv[1]](*sys.argv[2:])
