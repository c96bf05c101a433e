"""Lets ezdxf read an exported drawing, or write one to import.

outside_reader.py list FILE
outside_reader.py write FILE VERSION
"""
import re
import sys

import ezdxf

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


sys.stdout.reconfigure(encoding="utf-8")
{"list": list_entities, "write": write}[sys.argv[1]](*sys.argv[2:])
