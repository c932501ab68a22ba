#!/usr/bin/env python3
"""A virtual pointer on a wlroots compositor (zwlr_virtual_pointer_v1), spoken in the Wayland
wire protocol itself, since Debian has no tool for it. Usage: pointer.py WIDTH HEIGHT FIFO
It keeps the pointer on the seat until killed, and reads commands from FIFO, one a line:
  move X Y   to output pixel X, Y of an output WIDTH x HEIGHT pixels
  click      the left button, pressed and released
Each command is done once the compositor has answered a sync after it."""
import os
import socket
import struct
import sys

BTN_LEFT = 0x110


class Connection:
    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"])
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.next_id = 2  # 1 is wl_display
        self.buffer = b""

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, obj, opcode, payload=b""):
        self.sock.sendall(struct.pack("<IHH", obj, opcode, 8 + len(payload)) + payload)

    def events(self):
        while True:
            while len(self.buffer) >= 8:
                obj, opcode, size = struct.unpack_from("<IHH", self.buffer)
                if len(self.buffer) < size:
                    break
                body, self.buffer = self.buffer[8:size], self.buffer[size:]
                yield obj, opcode, body
            data = self.sock.recv(65536)
            if not data:
                sys.exit("the compositor closed the connection")
            self.buffer += data

    def roundtrip(self, on_event=lambda obj, opcode, body: None):
        callback = self.new_id()
        self.send(1, 0, struct.pack("<I", callback))  # wl_display.sync
        for obj, opcode, body in self.events():
            if obj == callback:
                return
            if obj == 1 and opcode == 0:  # wl_display.error
                sys.exit("Wayland error: %r" % body)
            on_event(obj, opcode, body)


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def main():
    width, height, fifo = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    wl = Connection()
    registry = wl.new_id()
    wl.send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
    globals_ = {}

    def on_global(obj, opcode, body):
        if obj == registry and opcode == 0:
            name, length = struct.unpack_from("<II", body)
            globals_[body[8:8 + length - 1].decode()] = name

    wl.roundtrip(on_global)
    interface = "zwlr_virtual_pointer_manager_v1"
    if interface not in globals_:
        sys.exit("the compositor offers no " + interface)
    manager = wl.new_id()
    wl.send(registry, 0, struct.pack("<I", globals_[interface]) + string(interface) +
            struct.pack("<II", 1, manager))  # wl_registry.bind
    pointer = wl.new_id()
    wl.send(manager, 0, struct.pack("<II", 0, pointer))  # create_virtual_pointer, any seat
    wl.roundtrip()
    print("virtual pointer ready", flush=True)
    time = 0
    while True:
        with open(fifo) as commands:
            for line in commands:
                words = line.split()
                time += 10
                if words[0] == "move":
                    wl.send(pointer, 1, struct.pack("<IIIII", time, int(words[1]), int(words[2]),
                                                    width, height))  # motion_absolute
                    wl.send(pointer, 4)  # frame
                elif words[0] == "click":
                    for state in (1, 0):
                        wl.send(pointer, 2, struct.pack("<III", time, BTN_LEFT, state))  # button
                        wl.send(pointer, 4)
                wl.roundtrip()
                print("done: " + line.strip(), flush=True)


if __name__ == "__main__":
    main()
