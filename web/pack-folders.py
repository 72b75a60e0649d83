#!/usr/bin/env python3
"""Takes folders of the staged assets out of the page's first load and writes each as one pack
the page fetches when the game asks for it (a language's spoken clips). A pack is "ASPK", the
length of a JSON index (32 bits, little-endian), the index [{"name", "size"}...] and the files'
bytes in its order. Usage: pack-folders.py STAGE OUT_FOLDER RELATIVE_FOLDER..."""
import json
import pathlib
import shutil
import struct
import sys


def pack_name(relative: str) -> str:
    """sound/voice/en -> sound-voice-en.pack, as the page's loader names it too."""
    return relative.strip("/").replace("/", "-") + ".pack"


def write_pack(folder: pathlib.Path, out: pathlib.Path) -> int:
    files = sorted(p for p in folder.iterdir() if p.is_file())
    index = json.dumps([{"name": p.name, "size": p.stat().st_size} for p in files]).encode()
    with out.open("wb") as pack:
        pack.write(b"ASPK" + struct.pack("<I", len(index)) + index)
        for p in files:
            pack.write(p.read_bytes())
    return len(files)


def main() -> int:
    stage, out_folder, folders = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3:]
    if out_folder.exists():
        shutil.rmtree(out_folder)
    out_folder.mkdir(parents=True)
    for relative in folders:
        folder = stage / relative
        if not folder.is_dir():
            print(f"pack-folders: no folder {folder}", file=sys.stderr)
            return 1
        write_pack(folder, out_folder / pack_name(relative))
        shutil.rmtree(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
