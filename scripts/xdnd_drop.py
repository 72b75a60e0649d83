"""Drops files on an X window as a file manager does, by the XDND protocol: enter, position,
drop, then the paths as a text/uri-list when the window asks for them. For drop-check.sh.
Usage: python3 xdnd_drop.py WINDOW_ID FILE...   (exit 0 once the window says it has finished)"""
import sys
import time
from urllib.parse import quote

from Xlib import X, display, protocol


def main():
    target_id, files = int(sys.argv[1]), sys.argv[2:]
    d = display.Display()
    root = d.screen().root
    source = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    atom = d.intern_atom
    target = d.create_resource_object("window", target_id)
    source.set_selection_owner(atom("XdndSelection"), X.CurrentTime)

    def send(kind, data):
        data = data + [0] * (5 - len(data))
        target.send_event(protocol.event.ClientMessage(window=target, client_type=atom(kind),
                                                       data=(32, data)))
        d.flush()

    # the pointer over the middle of the window, in root coordinates
    geometry = target.get_geometry()
    corner = target.translate_coords(root, 0, 0)
    x, y = -corner.x + geometry.width // 2, -corner.y + geometry.height // 2
    send("XdndEnter", [source.id, 5 << 24, atom("text/uri-list")])
    send("XdndPosition", [source.id, 0, (x << 16) | y, X.CurrentTime, atom("XdndActionCopy")])
    uris = "".join("file://" + quote(f) + "\r\n" for f in files).encode()
    dropped = False
    deadline = time.time() + 5
    while time.time() < deadline:
        while d.pending_events():
            e = d.next_event()
            if e.type == X.ClientMessage and e.client_type == atom("XdndStatus") and not dropped:
                if not e.data[1][1] & 1:
                    sys.exit("xdnd_drop: the window refuses the drop")
                send("XdndDrop", [source.id, 0, X.CurrentTime])
                dropped = True
            elif e.type == X.SelectionRequest:
                e.requestor.change_property(e.property, e.target, 8, uris)
                e.requestor.send_event(protocol.event.SelectionNotify(
                    time=e.time, requestor=e.requestor, selection=e.selection, target=e.target,
                    property=e.property))
                d.flush()
            elif e.type == X.ClientMessage and e.client_type == atom("XdndFinished"):
                return
        time.sleep(0.02)
    sys.exit("xdnd_drop: the window never finished the drop")


if __name__ == "__main__":
    main()
