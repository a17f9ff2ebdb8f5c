"""Writes one forwarding adapter per interface: generate_ties.py OUTPUT_FOLDER HEADER...

An interface is a class whose first line is KOV_INTERFACE. Its adapter overrides each pure virtual
operation, those of its base interfaces too. Every parameter must have a name.
"""

import re
import sys
from dataclasses import dataclass
from pathlib import Path

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
INTERFACE = re.compile(r"KOV_INTERFACE\(\s*(\w+),\s*(\w+)(.*?)^};", re.S | re.M)
PURE_OPERATION = re.compile(r"\bvirtual\s+([^;{}()]*?)(\w+)\s*\(([^;]*?)\)\s*(const)?\s*=\s*0;")
PARAMETER_NAME = re.compile(r"(\w+)\s*(\[\w*\])?$")


@dataclass
class Interface:
    name: str
    base: str
    header: str
    operations: list


def split_parameters(text):
    """The parameters without their default values."""
    parameters, depth, current = [], 0, ""
    for character in text + ",":
        depth += (character in "(<{") - (character in ")>}")
        if character == "," and depth == 0:
            parameters.append(" ".join(current.split("=")[0].split()))
            current = ""
        else:
            current += character
    return [parameter for parameter in parameters if parameter]


def forwarder(result, name, parameter_text, const):
    parameters = split_parameters(parameter_text)
    names = [PARAMETER_NAME.search(parameter)[1] for parameter in parameters]
    arguments = ", ".join(f"static_cast<decltype({each})&&>({each})" for each in names)
    return (
        f"  {' '.join(result.split())} {name}({', '.join(parameters)}) {const} override {{\n"
        f"    return Target().{name}({arguments});\n"
        f"  }}\n"
    )


def adapter(interface, interfaces):
    operations, level = [], interface
    while level:
        operations = level.operations + operations
        level = interfaces.get(level.base)
    name = interface.name
    return (
        f"// Generated from {interface.header}.\n#pragma once\n\n"
        f'#include "{interface.header}"\n#include "KOVRegistration.h"\n\n'
        f"template <class C>\nclass TIE{name} final : public {name} {{\n"
        f"  C& Target() const {{ return *static_cast<C*>(Owner()); }}\n\n public:\n"
        f"{''.join(forwarder(*operation) for operation in operations)}}};\n"
    )


def main(folder, *headers):
    interfaces = {}
    for header in map(Path, headers):
        for name, base, body in INTERFACE.findall(COMMENT.sub("", header.read_text())):
            if name in interfaces:
                sys.exit(f"{name} is declared in {interfaces[name].header} and in {header.name}")
            interfaces[name] = Interface(name, base, header.name, PURE_OPERATION.findall(body))

    Path(folder).mkdir(parents=True, exist_ok=True)
    for interface in interfaces.values():
        path, text = Path(folder, interface.name + ".h"), adapter(interface, interfaces)
        if not path.exists() or path.read_text() != text:
            path.write_text(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
