#!/usr/bin/python3
"""Writes the DXF fixtures of this folder, and beside each the outlines that ezdxf finds in it.

A NAME.outlines file has one outline to a line: x y x y ..., in millimetres. Needs Debian's python3-ezdxf.
"""

import math
from pathlib import Path

import ezdxf
from ezdxf import disassemble, path, units

DOWN = {"extrusion": (0, 0, -1)}
FLATTENING_MM = 0.005


def curves(space):
    for side, extra in ((1, {}), (-1, DOWN)):
        space.add_line((5, 5 * side), (30, 12 * side), extra)
        space.add_circle((20, 40 * side), 11, extra)
        space.add_arc((50, 10 * side), 9, 350, 200, dxfattribs=extra)
        space.add_arc((50, 40 * side), 7, 0, 360, dxfattribs=extra)
        space.add_ellipse((-30, 30 * side), (15, 8), 0.4, dxfattribs=extra)
        space.add_ellipse((-60, 10 * side), (12, -5), 0.6, 0.5, 4.5, extra)
        bulged = [(5, 60 * side, 0.4), (30, 62 * side, -1), (32, 75 * side, 0), (10, 80 * side, 2.5)]
        space.add_lwpolyline(bulged, "xyb", close=True, dxfattribs=extra)
        space.add_polyline2d([(x + 35, y, b) for x, y, b in bulged], "xyb", dxfattribs=extra)
    for degree in (2, 3, 4):
        points = [(-70 + 9 * i, 10 * degree - 30 + 14 * math.sin(2.1 * i)) for i in range(8)]
        inner = [0.1, 0.35, 0.35, 0.6, 0.9][: len(points) - degree - 1]
        knots = [0] * (degree + 1) + inner + [1] * (degree + 1)
        space.add_open_spline(points, degree, knots, DOWN if degree == 3 else {})
    space.add_spline().set_closed([(70, 0, 0), (90, 5, 0), (88, 25, 0), (75, 30, 0), (65, 15, 0)])


def inserts(space):
    hook = space.doc.blocks.new("HOOK", base_point=(0.1, 0.05))
    hook.add_lwpolyline([(0, 0, 0), (0.5, 0, 0.7), (0.5, 0.3, 0), (0.3, 0.3, 0)], "xyb")
    hook.add_arc((0.1, 0.2), 0.1, 30, 250)
    pair = space.doc.blocks.new("PAIR")
    pair.add_blockref("HOOK", (0, 0))
    pair.add_blockref("HOOK", (0.2, 0.9), {"rotation": 40, "xscale": -1})
    space.add_blockref("PAIR", (1, 0.5), {"rotation": 15})
    space.add_blockref("PAIR", (1.2, -2), {"rotation": 70, **DOWN})
    space.add_blockref("HOOK", (1, -1.5), {"xscale": 2, "yscale": 3})


def flattened(entity, distance):
    if hasattr(entity, "flattening"):
        return entity.flattening(distance)
    return path.make_path(entity).flattening(distance)


def write(draw, unit, millimetres):
    target = Path(__file__).with_name(draw.__name__)
    drawing = ezdxf.new("R2000", units=unit)
    draw(drawing.modelspace())
    drawing.saveas(target.with_suffix(".dxf"))

    entities = disassemble.recursive_decompose(ezdxf.readfile(target.with_suffix(".dxf")).modelspace())
    with open(target.with_suffix(".outlines"), "w") as out:
        for entity in entities:
            points = flattened(entity, FLATTENING_MM / millimetres)
            print(*(f"{p.x * millimetres:.3f} {p.y * millimetres:.3f}" for p in points), file=out)


ezdxf.options.write_fixed_meta_data_for_testing = True
write(curves, units.MM, 1.0)
write(inserts, units.IN, 25.4)
