"""Writes one forwarding adapter per interface: generate_ties.py OUTPUT_FOLDER HEADER...

An interface is a class whose first line is KOV_INTERFACE. Its adapter overrides each pure virtual
operation, those of its base interfaces too. Every parameter must have a name, and none may be a
function pointer: the generator stops and names the operation otherwise.

The adapters of interfaces in an `include/` folder, which are installed, go to OUTPUT_FOLDER/ties;
the others to OUTPUT_FOLDER/private/ties. Both are included as "ties/NAME.h".
"""

import re
import sys
from dataclasses import dataclass
from pathlib import Path

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
INTERFACE = re.compile(r"KOV_INTERFACE\(\s*(\w+),\s*(\w+)(.*?)^};", re.S | re.M)
PURE_OPERATION = re.compile(r"\bvirtual\s+([^;{}()]*?)(\w+)\s*\(([^;]*?)\)\s*(const)?\s*=\s*0;")
PARAMETER_NAME = re.compile(r"(\w+)\s*(\[\w*\])?$")
# Words that end a parameter without naming it.
TYPE_WORDS = {"bool", "char", "double", "float", "int", "long", "short", "signed", "unsigned",
              "void", "wchar_t", "auto", "const", "volatile"}


class DeclarationError(Exception):
    pass


@dataclass
class Interface:
    name: str
    base: str
    header: Path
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


def parameter_name(parameter):
    """The name of a parameter, or a DeclarationError that says what is wrong with it."""
    if "(" in parameter:
        raise DeclarationError(f"the parameter '{parameter}' is a function pointer; give it a type name")
    found = PARAMETER_NAME.search(parameter)
    words = [word for word in re.split(r"[\s*&]+", parameter) if word and word not in ("const", "volatile")]
    if not found or found[1] in TYPE_WORDS or len(words) < 2 or "::" in found[1]:
        raise DeclarationError(f"the parameter '{parameter}' has no name")
    return found[1]


def forwarder(result, name, parameter_text, const):
    parameters = split_parameters(parameter_text)
    if parameters == ["void"]:
        parameters = []
    names = [parameter_name(parameter) for parameter in parameters]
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
        f"// Generated from {interface.header.name}.\n#pragma once\n\n"
        f'#include "{interface.header.name}"\n#include "KOVRegistration.h"\n\n'
        f"template <class C>\nclass TIE{name} final : public {name} {{\n"
        f"  C& Target() const {{ return *static_cast<C*>(Owner()); }}\n\n public:\n"
        f"{''.join(forwarded(interface, operation) for operation in operations)}}};\n"
    )


def forwarded(interface, operation):
    try:
        return forwarder(*operation)
    except DeclarationError as error:
        sys.exit(f"{interface.header}: in the interface {interface.name}, the operation "
                 f"{operation[1]}: {error}")


def main(folder, *headers):
    interfaces = {}
    for header in map(Path, headers):
        for name, base, body in INTERFACE.findall(COMMENT.sub("", header.read_text())):
            if name in interfaces:
                sys.exit(f"{name} is declared in {interfaces[name].header.name} and in {header.name}")
            interfaces[name] = Interface(name, base, header, PURE_OPERATION.findall(body))

    public, private = Path(folder, "ties"), Path(folder, "private", "ties")
    written = set()
    for interface in interfaces.values():
        place = public if interface.header.parent.name == "include" else private
        path, text = place / (interface.name + ".h"), adapter(interface, interfaces)
        place.mkdir(parents=True, exist_ok=True)
        if not path.exists() or path.read_text() != text:
            path.write_text(text)
        written.add(path)
    for place in (public, private):
        for stale in set(place.glob("*.h")) - written:
            stale.unlink()


if __name__ == "__main__":
    main(*sys.argv[1:])
