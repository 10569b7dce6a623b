"""Shared helpers of the item generator: JSON and PNG writing under the content root."""
import json, os, struct, zlib, copy, sys

# The content root: the first argument, else the repository's content/resources.
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'resources')

def write_json(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        json.dump(data, f, indent=1)
        f.write('\n')

def read_json(rel):
    with open(os.path.join(ROOT, rel)) as f:
        return json.load(f)

def write_png(rel, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) with y = 0 the bottom row."""
    raw = b''
    for row in range(height):
        y = height - 1 - row  # PNG rows start at the top
        raw += b'\x00' + b''.join(bytes(pixel(x, y)) for x in range(width))
    def chunk(tag, data):
        c = struct.pack('>I', len(data)) + tag + data
        return c + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(png)

# Mask layout: a 4 x 4 grid of cells over the body's uv square.
CELLS = {
    'skin': (0, 0), 'shoulder_01': (1, 0), 'top_01': (2, 0), 'top_02': (3, 0),
    'top_03': (0, 1), 'top_04': (1, 1), 'bottom_01': (2, 1), 'bottom_02': (3, 1),
    'bottom_03': (0, 2), 'foot_01': (1, 2),
}
PARTS = ['shoulder_01', 'top_01', 'top_02', 'top_03', 'top_04', 'bottom_01', 'bottom_02', 'bottom_03', 'foot_01']

def region_of_bone(bone):
    b = bone.replace('Bip001 ', '')
    if 'Clavicle' in b: return 'shoulder_01'
    if b == 'Spine2': return 'top_01'
    if b in ('Spine', 'Spine1'): return 'top_02'
    if 'UpperArm' in b: return 'top_03'
    if 'Forearm' in b: return 'top_04'
    if b == 'Pelvis': return 'bottom_01'
    if 'Thigh' in b: return 'bottom_02'
    if 'Calf' in b: return 'bottom_03'
    if 'Foot' in b: return 'foot_01'
    return 'skin'

def cell_uv(region):
    cx, cy = CELLS[region]
    return [round(cx * 0.25 + 0.03, 4), round(cy * 0.25 + 0.03, 4), 0.19, 0.19]

def rest_positions(path):
    """Every bone's place in the rest pose of a skeleton prefab (its bones have no rest rotations)."""
    out = {}
    def walk(node, base):
        here = [b + c for b, c in zip(base, node.get('transform', {}).get('p', [0, 0, 0]))]
        out[node['name']] = here
        for child in node.get('children', []):
            walk(child, here)
    walk(read_json(path), [0, 0, 0])
    return out
