#!/usr/bin/env python3
"""Writes the built-in tool libraries in resources/tools, by the rule that the README there states."""

import csv
import math
from collections import namedtuple
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "resources" / "tools"
MAKER = "Brantle"
HEADER = ("model,vendor,name,number,URL,type,diameter,cornerradius,flutelength,shaftdiameter,angle,numflutes,coating,"
          "metric,plungerate,feedrate,rpm,depth,finishallowance,3dstepover,3drpm,3dfeedrate,tested,hide,notes")
INCH = 25.4
# A pointed cutter works near its tip, so it is fed like an end mill of this diameter in millimetres.
POINTED_DIAMETER = {"vee": 3.0, "engraver": 1.5}

Material = namedtuple("Material", "name chip_load depth rpm")  # chip load and depth as shares of the diameter
MATERIALS = [
    Material("Aluminum", 0.004, 0.04, 12000),
    Material("Hard Plastic", 0.007, 0.15, 14000),
    Material("Hardwood", 0.006, 0.25, 18000),
    Material("Soft Plastic", 0.010, 0.25, 12000),
    Material("Softwood", 0.008, 0.40, 18000),
]

Machine = namedtuple("Machine", "name stiffness top_rpm")
MACHINES = [
    Machine("Tessmar", 0.75, 24000),
    Machine("Tessmar Pro", 1.0, 24000),
    Machine("Velliq 3", 0.5, 24000),
    Machine("Velliq Pro", 0.4, 10000),
]

# Sizes are in inches, or in millimetres for a metric tool. The angle is the included one.
# The numbers keep clear of the default tools': two pointed cutters with one number would get no tool change.
Tool = namedtuple("Tool", "number type diameter flute_length flutes angle metric", defaults=(0, False))


def pointed(number, kind, diameter, angle):
    return Tool(number, kind, diameter, diameter / 2 / math.tan(math.radians(angle / 2)), 2, angle)


TOOLS = [
    Tool(501, "end", 1 / 4, 3 / 4, 2),
    Tool(502, "end", 1 / 8, 1 / 2, 2),
    Tool(503, "end", 1 / 16, 3 / 16, 2),
    Tool(504, "end", 1 / 32, 3 / 32, 2),
    Tool(505, "end", 1 / 4, 3 / 4, 1),
    Tool(506, "end", 1 / 8, 1 / 2, 1),
    Tool(511, "end", 6, 20, 2, metric=True),
    Tool(512, "end", 4, 12, 2, metric=True),
    Tool(513, "end", 3, 12, 2, metric=True),
    Tool(514, "end", 2, 6, 2, metric=True),
    Tool(521, "ball", 1 / 4, 3 / 4, 2),
    Tool(522, "ball", 1 / 8, 1 / 2, 2),
    Tool(523, "ball", 1 / 16, 3 / 16, 2),
    Tool(524, "ball", 6, 20, 2, metric=True),
    Tool(525, "ball", 3, 12, 2, metric=True),
    pointed(531, "vee", 1 / 2, 90),
    pointed(532, "vee", 1 / 2, 60),
    pointed(533, "vee", 1 / 4, 90),
]
ENGRAVERS = [pointed(541, "engraver", 1 / 8, 60), pointed(542, "engraver", 1 / 8, 30)]


def row(tool, machine, material):
    unit = 1 if tool.metric else INCH
    diameter = POINTED_DIAMETER.get(tool.type, tool.diameter * unit) / unit
    rpm = min(material.rpm, machine.top_rpm)
    feed = rpm * tool.flutes * material.chip_load * diameter
    depth = material.depth * machine.stiffness * diameter
    size = f"{tool.diameter:g}mm" if tool.metric else f"{tool.diameter:g}in"
    return {
        "model": f"{tool.type.upper()}-{size}-" + (f"{tool.angle}deg" if tool.angle else f"{tool.flutes}F"),
        "vendor": MAKER,
        "number": tool.number,
        "type": tool.type,
        "diameter": f"{tool.diameter:g}",
        "cornerradius": f"{tool.diameter / 2:g}" if tool.type == "ball" else 0,
        "flutelength": f"{tool.flute_length:.4g}",
        "angle": tool.angle,
        "numflutes": tool.flutes,
        "metric": int(tool.metric),
        "plungerate": f"{feed / 4:.0f}" if tool.metric else f"{feed / 4:.1f}",
        "feedrate": f"{feed:.0f}" if tool.metric else f"{feed:.1f}",
        "rpm": rpm,
        "depth": f"{depth:.2g}",
        "finishallowance": f"{diameter * 0.05:.2g}",
        "3dstepover": 10 if tool.type == "ball" else 20,
        "tested": 0,
    }


def write(tools, machine, material):
    with open(FOLDER / f"{MAKER}+{machine.name}+{material.name}.csv", "w", newline="", encoding="utf-8") as file:
        writer = csv.DictWriter(file, HEADER.split(","), lineterminator="\n")
        writer.writeheader()
        writer.writerows(row(tool, machine, material) for tool in tools)


for machine in MACHINES:
    for material in MATERIALS:
        write(TOOLS, machine, material)
write(ENGRAVERS, MACHINES[-1]._replace(name="Any"), MATERIALS[0]._replace(name="Any"))
