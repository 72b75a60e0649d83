#!/usr/bin/env python3
"""Checks the layer rules on every source file under a tree's src/: a file includes only
headers of its own layer and of the layers below it, backend headers ("engine/backend/...")
only from the backends themselves and from the app (which picks one), and platform headers
(<SDL...>) only inside the backends. Prints each breach as FILE:LINE: ... and exits 1 when
there is one. Usage: check_layers.py SOURCE_ROOT"""
import pathlib
import re
import sys

# layer -> the layers its files may include, itself first
ALLOWED = {
    "library": {"library"},
    "sqlite": {"sqlite", "library"},
    "engine": {"engine", "library"},
    "engine/backend": {"engine/backend", "engine", "library"},
    "toolkit": {"toolkit", "engine", "sqlite", "library"},
    "game": {"game", "toolkit", "engine", "sqlite", "library"},
    "app": {"app", "game", "toolkit", "engine/backend", "engine", "sqlite", "library"},
}
PLATFORM = re.compile(r"^(SDL|SDL2/)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(relative):
    """The layer of a path below src/ ("engine/backend/SdlBackend.h" -> "engine/backend")."""
    parts = relative.split("/")
    if parts[0] == "engine" and len(parts) > 1 and parts[1] == "backend":
        return "engine/backend"
    return parts[0]


def breaches(root):
    src = root / "src"
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        own = layer_of(path.relative_to(src).as_posix())
        if own not in ALLOWED:
            yield f"{path}:1: not in a known layer ({own})"
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, name = m.groups()
            if kind == "<":
                if PLATFORM.match(name) and own != "engine/backend":
                    yield f"{path}:{number}: <{name}> is a platform header; only the backends include it"
                continue
            target = layer_of(name)
            if target in ALLOWED and target not in ALLOWED[own]:
                yield f"{path}:{number}: {own} may not include \"{name}\" ({target})"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    found = list(breaches(root))
    for line in found:
        print(line)
    print(f"layering: {len(found)} breach(es)" if found else "layering: ok")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
