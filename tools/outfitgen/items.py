#!/usr/bin/env python3
"""Writes the item models and materials for every row of "Items" that the dancers wear or the
mini-games show, reading the item and body-mask tables and the body meshes.

A content authoring aid: the generated JSON and PNG files are committed, and the game never runs
this. Usage:
    tools/outfitgen/items.py [content/resources]
"""
import math
from common import *

items = read_json('GLD/GoogleConfigs/Items.json')['_datas']
masks = {r['dress_name']: r for r in read_json('GLD/GoogleConfigs/BodyMaskConfig.json')['_datas']}
girl_body = read_json('girlModel/girl_body.mesh.json')['parts']
boy_body = read_json('boyModel/boy_body.mesh.json')['parts']
GIRL, BOY = 'girlModel/girl_skeleton', 'boyModel/boy_skeleton'

def r4(v): return [round(x, 4) for x in v] if isinstance(v, list) else round(v, 4)

def part(shape, bone, color, p=(0, 0, 0), r=None, **sizes):
    d = {'shape': shape, 'bone': bone}
    for k, v in sizes.items():
        d[k] = r4(list(v)) if isinstance(v, (list, tuple)) else r4(v)
    d['p'] = r4(list(p))
    if r is not None: d['r'] = list(r)
    d['color'] = color
    return d

def skinned(name, mesh):
    return {'name': name, 'components': [{'type': 'SkinnedMeshRenderer', 'mesh': mesh, 'rootBone': 'Bip001'}]}

def worn_model(path, parts, skeleton=GIRL, head_children=None):
    """A wearable item: a copy of the skeleton its mesh was made on, and the mesh bound to it."""
    name = path.split('/')[-1]
    write_json(path + '.mesh.json', {'parts': parts})
    model = {'name': name, 'children': [{'include': skeleton}, skinned(name, path)]}
    if head_children:
        model['descendants'] = {'Bip001 Head': {'children': head_children}}
    write_json(path + '.prefab.json', model)

def shown_model(path, parts):
    """A prop that is not worn: its parts placed in its own space."""
    name = path.split('/')[-1]
    write_json(path + '.mesh.json', {'parts': parts})
    write_json(path + '.prefab.json', {'name': name, 'components': [{'type': 'MeshRenderer', 'mesh': path}]})

def ring(bone, color, count, radius, y, size, z0=0.0, start=0.0, sweep=360.0, shape='sphere'):
    out = []
    for i in range(count):
        a = math.radians(start + sweep * i / (count if sweep >= 360 else max(count - 1, 1)))
        p = (radius * math.sin(a), y, z0 + radius * math.cos(a))
        out.append(part('sphere', bone, color[i % len(color)] if isinstance(color, list) else color, p, radius=size, segments=8))
    return out

# ---------------------------------------------------------------- hair
HEAD = 'Bip001 Head'
def cap(color, scale=1.0):
    return [part('ellipsoid', HEAD, color, (0, 0.118, -0.016), radii=[0.106 * scale, 0.102 * scale, 0.1 * scale], segments=16)]

def chain(prefix, root_p, steps, spring, colliders=('Bip001 Head', 'Bip001 Neck', 'Bip001 Spine2')):
    """A spring chain under the head: root at root_p, then one joint per step offset."""
    node = None
    names = [prefix] + ['%s%d' % (prefix, i + 1) for i in range(len(steps))]
    for i in reversed(range(len(names))):
        n = {'name': names[i], 'transform': {'p': r4(list(root_p if i == 0 else steps[i - 1]))}}
        if node: n['children'] = [node]
        node = n
    node['components'] = [dict({'type': 'SpringBone', 'colliders': list(colliders)}, **spring)]
    return node, names

HAIR_SPRING = {'stiffness': 0.08, 'drag': 0.35, 'gravity': [0, -3, 0], 'radius': 0.02}

def hair(path, row):
    n = int(path[-3:])
    brown, dark, blonde = '#3a2418', '#24160f', '#c89a58'
    head_children, parts = None, []
    if n == 1:   # classic bun
        parts = cap(brown) + [part('sphere', HEAD, brown, (0, 0.17, -0.09), radius=0.05)]
    elif n == 2: # low bun
        parts = cap('#5a3a22') + [part('sphere', HEAD, '#5a3a22', (0, 0.07, -0.12), radius=0.055)]
    elif n == 3: # braided crown
        parts = cap(blonde) + ring(HEAD, ['#c89a58', '#b3864a'], 12, 0.1, 0.15, 0.024, z0=-0.016)
    elif n == 4: # audition chignon
        parts = cap(dark) + [part('ellipsoid', HEAD, dark, (0, 0.09, -0.115), radii=[0.065, 0.04, 0.04])]
    elif n == 5: # peasant braids on two spring chains
        parts = cap('#8a5a2b')
        head_children = []
        for side, x in (('L', -0.075), ('R', 0.075)):
            node, names = chain('hair_005_braid%s' % side, (x, 0.07, -0.06), [(0, -0.06, -0.01)] * 4, HAIR_SPRING)
            head_children.append(node)
            parts += [part('sphere', b, '#8a5a2b' if i % 2 else '#7a4c22', (0, -0.03, 0), radius=0.024 - 0.002 * i, segments=10)
                      for i, b in enumerate(names[:-1])]
            parts.append(part('sphere', names[-1], '#e05a5a', (0, 0, 0), radius=0.012, segments=8))
    elif n == 6: # swan feathers
        parts = cap('#2a1a12') + [part('sphere', HEAD, '#2a1a12', (0, 0.16, -0.095), radius=0.045)]
        for x, roll in ((-0.09, 35), (0.09, -35)):
            parts.append(part('ellipsoid', HEAD, '#fbfbf7', (x, 0.15, -0.01), (0, 0, roll), radii=[0.018, 0.065, 0.035]))
            parts.append(part('ellipsoid', HEAD, '#ecebe4', (x * 1.1, 0.12, -0.04), (0, 0, roll * 1.4), radii=[0.015, 0.05, 0.03]))
    elif n == 7: # verona curls
        parts = cap('#6b3b1f') + ring(HEAD, ['#6b3b1f', '#7d4826'], 9, 0.1, 0.06, 0.036, z0=-0.02, start=100, sweep=160)
    elif n == 8: # sugar plum tiara
        parts = cap(brown) + [part('sphere', HEAD, brown, (0, 0.17, -0.09), radius=0.05)]
        parts += [part('cone', HEAD, '#f4b6dc' if i % 2 else '#f0d070', (x, 0.19 + (0.01 if i == 2 else 0), 0.05), (-15, 0, 0), radius=0.012, height=0.04 + (0.015 if i == 2 else 0))
                  for i, x in enumerate((-0.05, -0.025, 0, 0.025, 0.05))]
    elif n == 9: # glass slipper updo
        parts = cap('#e0c27a') + [part('ellipsoid', HEAD, '#e0c27a', (0, 0.205, -0.06), radii=[0.05, 0.06, 0.05]),
                                  part('ellipsoid', HEAD, '#a8d8f0', (0, 0.17, -0.06), radii=[0.058, 0.012, 0.058])]
    elif n == 10: # ponytail on a spring chain
        parts = cap('#4a2c1a')
        node, names = chain('hair_010_tail', (0, 0.17, -0.1), [(0, -0.07, -0.02)] * 4, HAIR_SPRING)
        head_children = [node]
        parts.append(part('sphere', HEAD, '#c84a6a', (0, 0.17, -0.1), radius=0.018, segments=8))
        parts += [part('ellipsoid', b, '#4a2c1a', (0, -0.035, -0.01), radii=[0.035 - 0.005 * i, 0.045, 0.03 - 0.004 * i])
                  for i, b in enumerate(names[:-1])]
    elif n == 11: # flower wreath
        parts = cap('#7a4a2a') + ring(HEAD, ['#f49ab8', '#ffffff', '#f7d64a'], 12, 0.102, 0.16, 0.02, z0=-0.016)
    elif n == 12: # silver diadem
        parts = cap('#2e1d14') + [part('sphere', HEAD, '#2e1d14', (0, 0.17, -0.09), radius=0.05),
                                  part('ellipsoid', HEAD, '#d8dde6', (0, 0.2, 0.03), (-25, 0, 0), radii=[0.075, 0.01, 0.04])]
        parts += ring(HEAD, '#eef2f8', 5, 0.1, 0.215, 0.01, z0=-0.02, start=-30, sweep=60)
    elif n == 13: # loose waves on a spring chain
        parts = cap('#9a6a3a', 1.03)
        node, names = chain('hair_013_waves', (0, 0.1, -0.095), [(0, -0.08, -0.01)] * 4, dict(HAIR_SPRING, stiffness=0.05))
        head_children = [node]
        parts += [part('ellipsoid', b, '#9a6a3a' if i % 2 else '#8a5c30', (0, -0.04, -0.005), radii=[0.085 - 0.01 * i, 0.05, 0.028])
                  for i, b in enumerate(names[:-1])]
    elif n == 14: # pearl pins
        parts = cap(brown) + [part('sphere', HEAD, brown, (0, 0.17, -0.09), radius=0.05)]
        parts += ring(HEAD, '#fdfbf4', 7, 0.052, 0.17, 0.009, z0=-0.09)
    worn_model(path, parts, head_children=head_children)

# ---------------------------------------------------------------- clothes
REGION_OF_CELL = {tuple(cell_uv(r)): r for r in CELLS}

def cover_tube(tube, flags, color, gap):
    """Cloth tubes over the runs of a skin tube's rings in flagged regions, one per colour, blended
    to the same bones as the skin beneath so they bend with it."""
    out, run, run_color, region = [], [], None, None
    def close():
        if len(run) >= 2:
            out.append(dict({k: v for k, v in tube.items() if k not in ('rings', 'uv', 'color')}, color=run_color, rings=list(run)))
    for r in tube['rings']:
        q = {k: v for k, v in r.items() if k != 'uv'}
        q['radii'] = r4([v + 0.009 * gap for v in r['radii']])
        if 'uv' in r:
            region = REGION_OF_CELL.get(tuple(r['uv']), 'skin')
        here = (color(region) if callable(color) else color) if flags.get(region) else None
        if here != run_color:
            if run_color is not None:
                run.append(q)  # the run ends where the next region begins
            close()
            run, run_color = [], here
        if here is not None:
            run.append(q)
    close()
    return out

def cover(body_parts, flags, color, gap=1.0):
    """Cloth parts over every body part in a flagged region, a little bigger than the skin."""
    out = []
    for p in body_parts:
        if p['shape'] == 'tube':
            out += cover_tube(p, flags, color, gap)
            continue
        region = region_of_bone(p['bone'])
        if region == 'skin' or not flags.get(region):
            continue
        q = copy.deepcopy(p)
        q.pop('uv', None)
        if 'radii' in q: q['radii'] = r4([v + 0.012 * gap for v in q['radii']])
        if 'radius' in q: q['radius'] = r4(q['radius'] + 0.01 * gap)
        for k in ('radius0', 'radius1'):
            if k in q: q[k] = r4(q[k] + 0.01 * gap)
        q['color'] = color(region) if callable(color) else color
        out.append(q)
    return out

PELVIS = 'Bip001 Pelvis'
CLOTH_COLORS = {
    1: '#f28db7', 2: '#f7a1c4', 3: '#b5d3e7', 4: '#c9a7e8', 5: '#8c1d3a', 6: '#3b4fa8', 7: '#f3efe6', 8: '#a9d4f5',
    9: '#ff8c6b', 10: '#1d1a22', 11: '#fbfbfb', 12: '#e9eef2', 13: '#4b4f8c', 14: '#7fa35a', 15: '#f1d7a6', 16: '#b0283f',
    17: '#dff1ff', 18: '#d977b8', 19: '#8fc6f0', 20: '#9a8a76', 21: '#e8c04a', 22: '#8fe0c0', 23: '#24305e', 24: '#f06a8a',
    38: '#4a78d8', 39: '#f29ac0', 40: '#f4f4f0',
}
def lighter(color, t=0.35):
    c = [int(color[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02x%02x%02x' % tuple(int(v + (255 - v) * t) for v in c)
def darker(color, t=0.25):
    c = [int(color[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02x%02x%02x' % tuple(int(v * (1 - t)) for v in c)

def tutu_layers(color, flat=0.3, layers=3):
    out = []
    for i in range(layers):
        out.append(part('ellipsoid', PELVIS, lighter(color, 0.12 * i), (0, 0.012 * i - 0.01, 0), radii=[flat - 0.03 * i, 0.028, flat - 0.04 * i], segments=20))
    return out

GIRL_REST = rest_positions('girlModel/girl_skeleton.prefab.json')
LEG_TUBES = [p for p in girl_body if p['shape'] == 'tube' and 'Thigh' in p['rings'][0]['bone']]

def ring_height(r):
    """A ring's height below the pelvis at rest."""
    return GIRL_REST[r['bone']][1] + r['p'][1] - GIRL_REST[PELVIS][1]

def skirt(color, bottom, radius, waist=0.085):
    """A skirt from the waist to `bottom` below the pelvis, `radius` wide at the hem: a short waist
    piece on the hips and one flared bell around each leg, blended to the leg's bones as the leg's
    own skin is, so a raised leg carries its half of the skirt and never passes through it."""
    hips = {'shape': 'tube', 'front': [0, 0, 1], 'segments': 24, 'color': color, 'rings': [
        {'bone': 'Bip001 Spine', 'p': [0, 0.01, -0.004], 'radii': r4([waist + 0.007, waist * 0.76]), 'blend': [{'bone': PELVIS, 'weight': 0.4}]},
        {'bone': PELVIS, 'p': [0, 0.03, -0.003], 'radii': r4([waist + 0.032, waist * 0.95])},
        {'bone': PELVIS, 'p': [0, -0.04, 0], 'radii': r4([waist + 0.07, waist * 1.2])},
        {'bone': PELVIS, 'p': [0, -0.1, 0], 'radii': r4([waist + 0.09, waist * 1.35])}]}
    out = [hips]
    hem, top = -bottom, 0.03
    bells = []
    for leg in LEG_TUBES:
        side = -1 if ' L ' in leg['rings'][0]['bone'] else 1
        rings = []
        for r in leg['rings']:
            y = ring_height(r)
            t = min(max((top - y) / (top - hem), 0.0), 1.0)
            q = {k: v for k, v in r.items() if k != 'uv'}
            flare = 0.085 + (radius * 0.58 - 0.085) * t
            q['p'] = r4([r['p'][0] + side * radius * 0.12 * t, r['p'][1] + (hem - y if y < hem else 0.0), r['p'][2]])
            q['radii'] = r4([flare, flare * 0.92])
            rings.append(q)
            if y <= hem:
                break
        bells.append(rings)
    out += [{'shape': 'tube', 'front': [0, 0, 1], 'segments': 20, 'color': color, 'rings': rings} for rings in bells]
    # Between the bells, a third that follows both legs equally fills the fold where they meet.
    middle = []
    for left, right in zip(*bells):
        weights = {}
        for r in (left, right):
            own = 1.0 - sum(b['weight'] for b in r.get('blend', []))
            for bone, w in [(r['bone'], own)] + [(b['bone'], b['weight']) for b in r.get('blend', [])]:
                weights[bone] = weights.get(bone, 0.0) + 0.5 * w
        ranked = sorted(weights.items(), key=lambda bw: -bw[1])[:4]
        main = ranked[0][0]
        centre = [(GIRL_REST[left['bone']][i] + left['p'][i] + GIRL_REST[right['bone']][i] + right['p'][i]) / 2 for i in range(3)]
        ring = {'bone': main, 'p': r4([centre[i] - GIRL_REST[main][i] for i in range(3)]),
                'radii': r4([left['radii'][0] * 0.95, left['radii'][1] * 1.08])}
        if len(ranked) > 1:
            ring['blend'] = [{'bone': b, 'weight': round(w, 4)} for b, w in ranked[1:]]
        middle.append(ring)
    out.append({'shape': 'tube', 'front': [0, 0, 1], 'segments': 20, 'color': color, 'rings': middle})
    return out

def cloth(path, row):
    n = int(path[-3:])
    flags = masks.get('cloth/cloth_%03d' % n, {})
    base = CLOTH_COLORS.get(n, '#f28db7')
    tights = '#f6d5de' if base not in ('#1d1a22', '#24305e') else '#3a3440'
    pattern = ''.join('1' if flags.get(k) else '0' for k in PARTS)
    legs = lambda region: tights if region in ('bottom_02', 'bottom_03') else base
    parts = cover(girl_body, flags, legs if pattern == '011101100' else base)
    if pattern == '011001000':        # leotards
        parts.append(part('ellipsoid', 'Bip001 Spine', darker(base), (0, 0.0, 0), radii=[0.104, 0.014, 0.08]))  # waist band
        if n == 1:
            parts += tutu_layers(base, 0.28, 2)
        if n == 8:
            parts += skirt(lighter(base, 0.3), 0.42, 0.26)
    elif pattern == '011101100':      # tutus with puffed sleeves
        parts += [part('sphere', b, lighter(base, 0.2), p, radius=0.05) for b, p in (('Bip001 L UpperArm', (-0.03, 0, 0)), ('Bip001 R UpperArm', (0.03, 0, 0)))]
        if n == 4:
            parts += skirt(base, 0.36, 0.25) + skirt(lighter(base, 0.3), 0.3, 0.27)
        else:
            parts += tutu_layers(base, 0.33 if n in (10, 11, 17) else 0.3, 3)
        if n in (6, 17, 21):          # sparkles on the bodice
            parts += ring('Bip001 Spine2', '#fff6c8', 5, 0.085, 0.06, 0.01, start=-50, sweep=100)
    else:                             # dresses and gowns: long sleeves and skirts
        long_gown = row['hide_shoe']
        parts += skirt(base, 0.84 if long_gown else 0.62, 0.36 if long_gown else 0.3)
        parts += skirt(lighter(base, 0.25), 0.5, 0.3) if n in (12, 19, 24) else []
        parts += [part('ellipsoid', 'Bip001 Spine1', darker(base, 0.3), (0, 0.1, 0), radii=[0.11, 0.018, 0.085])]  # bodice line
    worn_model(path, parts)

def boy_cloth(path, row):
    n = int(path[-3:])
    flags = masks['boy_cloth/boy_cloth_%03d' % n]
    shirt, legs = {1: ('#f4f4f4', '#6f7682'), 2: ('#7a1f35', '#2a2230'), 3: ('#26346a', '#f0f0f0')}[n]
    # The costume also covers the shoulders, which the mask leaves as they are, and comes with shoes.
    parts = cover(boy_body, dict(flags, shoulder_01=True), lambda region: legs if region in ('bottom_01', 'bottom_02', 'bottom_03') else shirt)
    parts += shoe_parts('#1e1e22', 1.1)
    parts.append(part('ellipsoid', 'Bip001 Spine', '#d9b44a' if n > 1 else '#c8c8c8', (0, 0.0, 0), radii=[0.118, 0.016, 0.088]))  # belt
    if n == 3:   # epaulettes
        parts += [part('ellipsoid', b, '#e2c25a', p, radii=[0.05, 0.02, 0.045]) for b, p in
                  (('Bip001 L Clavicle', (-0.12, 0.035, 0)), ('Bip001 R Clavicle', (0.12, 0.035, 0)))]
    worn_model(path, parts, skeleton=BOY)

def boy_hair(path, row):
    n = int(path[-3:])
    color = '#2b1d14' if n == 1 else '#5a3320'
    parts = [part('ellipsoid', HEAD, color, (0, 0.125, -0.012), radii=[0.112, 0.1, 0.107], segments=16)]
    if n == 2:
        parts += ring(HEAD, ['#5a3320', '#6a3d26'], 9, 0.108, 0.13, 0.03, z0=-0.012, start=90, sweep=180)
    worn_model(path, parts, skeleton=BOY)

# ---------------------------------------------------------------- shoes and ribbons
SHOE_COLORS = {1: '#f5a9c4', 2: '#f7e7ce', 3: '#ffffff', 4: '#d94a64', 5: '#2a2a2e', 6: '#e6c15a'}
def shoe_parts(color, scale=1.0):
    out = []
    for side in ('L', 'R'):
        foot = 'Bip001 %s Foot' % side
        out.append(part('ellipsoid', foot, color, (0, -0.04, 0.05), radii=[0.037 * scale, 0.034 * scale, 0.086 * scale]))
        out.append(part('ellipsoid', foot, darker(color, 0.35), (0, -0.068, 0.05), radii=[0.032 * scale, 0.01, 0.08 * scale]))  # sole
    return out

RIBBON_COLORS = {1: '#f7b6cc', 2: '#ffffff', 3: '#f2d7e4', 4: '#e84a6e', 5: '#9ad0f0', 6: '#c7a4ea', 7: '#f6c85a',
                 8: '#2c2c34', 9: '#86d8b4', 10: '#ff9a6a', 11: '#d0dae8'}
def ribbon_parts(color):
    out = []
    for side in ('L', 'R'):
        calf, foot = 'Bip001 %s Calf' % side, 'Bip001 %s Foot' % side
        out.append(part('ellipsoid', calf, color, (0, -0.325, 0), (12, 0, 0), radii=[0.045, 0.007, 0.045]))
        out.append(part('ellipsoid', calf, color, (0, -0.365, 0), (-12, 0, 0), radii=[0.042, 0.007, 0.042]))
        out.append(part('ellipsoid', foot, color, (0, -0.012, 0.025), (30, 0, 0), radii=[0.042, 0.008, 0.022]))
    return out

def shoe(path, row):
    worn_model(path, shoe_parts(SHOE_COLORS[int(path[-3:])]))

def bandage(path, row):
    n = int(path[-3:])
    # Ribbons with a material are white and take the material's colour.
    worn_model(path, ribbon_parts(RIBBON_COLORS[n] if not row['material_path'] else '#ffffff'))
    if row['material_path']:
        write_json(row['material_path'] + '.mat.json', {'shader': 'Lit', 'colors': {'_Color': RIBBON_COLORS[n]}})

by_id = {r['id']: r for r in items}
def equip(path, row):
    shoe_n = int(by_id[row['shoe_id']]['model_path'][-3:])
    ribbon_n = int(by_id[row['bandage_id']]['model_path'][-3:])
    worn_model(path, shoe_parts(SHOE_COLORS[shoe_n]) + ribbon_parts(RIBBON_COLORS[ribbon_n]))

def boy_shoe(path, row):
    worn_model(path, shoe_parts('#1e1e22', 1.1), skeleton=BOY)

# ---------------------------------------------------------------- mini-game props
def hair_obstacle(path, row):
    shown_model(path, [part('sphere', '', c, p, radius=rr) for c, p, rr in
                       (('#3a2418', (0, 0, 0), 0.06), ('#4a2e1e', (0.05, 0.02, 0.01), 0.045), ('#2e1c12', (-0.045, 0.015, -0.01), 0.05),
                        ('#3a2418', (0.01, 0.055, 0.0), 0.04))])

KNIFE_HANDLES = {1: '#8a5a32', 2: '#c8344a', 3: '#3a6ac8', 4: '#d9b44a'}
def knife(path, row):
    n = int(path[-3:])
    shown_model(path, [part('capsule', '', KNIFE_HANDLES[n], (0, 0, 0), radius0=0.012, radius1=0.012, length=0.07),
                       part('box', '', '#d7dce2', (0, 0.13, 0), size=[0.024, 0.11, 0.004]),
                       part('cone', '', '#d7dce2', (0, 0.185, 0), radius=0.012, height=0.03, segments=4)])

MAKERS = {1: hair, 2: cloth, 3: shoe, 4: bandage, 5: hair_obstacle, 6: knife, 7: equip, 8: boy_cloth, 9: boy_shoe, 10: boy_hair}
for row in items:
    if row['item_type'] in MAKERS and row['model_path']:
        MAKERS[row['item_type']](row['model_path'], row)
