#!/usr/bin/env python3
"""Builds the generated part of the asset pack: placeholder sprite sheets from their frame
lists, skeletons with the animations, skins and bones the game asks for, an atlas beside every
skeleton, small looped layouts, every sound as a silent file, and the preload list of every
sheet and sound effect. The output is committed; run
it again after changing a list here or a frame list:

    python3 tools/make_pack.py [ASSETS]      # default: assets/ beside this folder

Files that exist and were not made here (hand-written skeletons, layouts) are left alone, but
for the atlas that every skeleton gets when it has none.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
import make_sheet  # noqa: E402

# Frame list -> sheet base, both under the assets folder. The preload list loads every sheet.
SHEETS = [
    ("pic/board_frames.txt", "pic/board_pieces"),
    ("pic/ui_frames.txt", "pic/ui_pieces"),
]

# Sheets written by hand (not from a frame list here), preloaded after the generated ones.
HAND_SHEETS = ["pic/stage_map"]

# Skeletons: path -> animations (seconds), skins beside "default", bones under "root".
def skeleton(animations, skins=(), bones=()):
    return {"animations": animations, "skins": list(skins), "bones": list(bones)}


MAP_BACKS = [0, 1, 3, 4, 5, 6, 7, 9]
SKELETONS = {
    "spine/snowman.skel": skeleton({"act_idle": 1.0, "act_happy": 0.6}),
}
for n in MAP_BACKS:
    SKELETONS[f"spine/longmap/map_back{n}.skel"] = skeleton({"animation": 2.0, "act_idle": 2.0})

# Movies: a plain root node (named after the file) with the named plain children, and a timeline
# of that many frames with its named ranges.
def movie(frames, ranges=None, children=()):
    return {"frames": frames, "ranges": ranges or {}, "children": list(children)}


LAYOUTS = {
    "csb_tandrel/qvk_ui_giftbox/play_giftbox.csb": movie(60),
    "csb_tandrel/qvk_ui_spine_symbol/bigstone/bigstone1.csb": movie(30),
    "csb_tandrel/qvk_effect_2021/word/effect_word_readgo.csb": movie(90),
}

# Sounds outside "qvk_sound/": the loading scene's opening and the headless host's demo music.
OTHER_SOUNDS = ["music/sound_ui_leaf_open.mp3", "sound/demo_music.mp3"]

# Bitmap fonts beside the hand-written "number/fnt_brown.fnt": a header and one page each.
FONTS = ["number/fnt_sample.fnt"]

# Pictures loaded as files (not frames), as blank 128-pixel squares: the green-video backdrop
# and the page of the bitmap font.
PICTURES = ["background_green_video.png", "number/fnt_brown.png"]

SOUNDS = [
    "music_gaming.mp3", "music_gaming_start.mp3", "music_menu.mp3", "music_succ.mp3",
    "qvkm_fail.mp3",
    "sound_awardbox_addstar.mp3", "sound_awardbox_oneshow.mp3", "sound_button_clicked.mp3",
    "sound_buy_magic.mp3", "sound_clear_bear.mp3", "sound_clear_box.mp3",
    "sound_clear_chocolate.mp3", "sound_clear_firefly.mp3", "sound_clear_fruit.mp3",
    "sound_clear_jelly.mp3", "sound_clear_lock.mp3", "sound_clear_luck.mp3",
    "sound_clear_move_stone.mp3", "sound_clear_oil.mp3", "sound_clear_stone.mp3",
    "sound_clear_stone_oil.mp3", "sound_coin_add.mp3", "sound_coin_add_much.mp3",
    "sound_collect_stone1_duck.mp3", "sound_create.mp3", "sound_create_chocolate.mp3",
    "sound_dialog_out.mp3", "sound_gift_box_enter.mp3", "sound_gift_boxshow.mp3",
    "sound_magic_hammer.mp3", "sound_msg_in.mp3", "sound_no_swap.mp3", "sound_power_collect.mp3",
    "sound_readygo.mp3", "sound_road.mp3", "sound_starshow.mp3", "sound_succ.mp3",
    "sound_switch.mp3", "sound_target_collect.mp3", "sound_target_full.mp3",
    "sound_time_out.mp3", "sound_time_over.mp3", "sound_tool_bomb.mp3",
    "sound_tool_bomb_line.mp3", "sound_tool_bomb_line_start.mp3", "sound_tool_fish.mp3",
    "sound_tool_line.mp3", "sound_tool_same.mp3", "sound_tool_samesame.mp3",
    "sound_tool_tool_light.mp3", "sound_warn_move.mp3", "sound_warning.mp3",
    "sound_win_complete.mp3",
] + [f"sound_combo{n}.mp3" for n in range(1, 6)] + [
    f"word/word_{w}.mp3" for w in ("amazing", "cool", "exciting", "incredible", "shuffling", "sweet")
]


def silent_mp3():
    # One MPEG-1 layer III frame (128 kbit/s, 44.1 kHz) whose side information and data are
    # zero: a decoder plays it as 26 ms of silence.
    return b"\xff\xfb\x90\x64" + b"\x00" * 413


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode) as out:
        out.write(data)


def skeleton_json(spec):
    doc = {
        "bones": [{"name": "root"}] + [{"name": b, "parent": "root", "x": 0, "y": 40}
                                       for b in spec["bones"]],
        "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
        "skins": {"default": {"body": ["body"]}, **{s: {"body": ["body"]} for s in spec["skins"]}},
        "animations": {name: {"duration": d} for name, d in spec["animations"].items()},
    }
    return json.dumps(doc, indent=1) + "\n"


def layout_json(path, spec):
    root = {"type": "Node", "name": os.path.splitext(os.path.basename(path))[0]}
    if spec["children"]:
        root["children"] = [{"type": "Node", "name": c} for c in spec["children"]]
    timeline = {"fps": 60, "frames": spec["frames"]}
    if spec["ranges"]:
        timeline["ranges"] = spec["ranges"]
    return json.dumps({"root": root, "timeline": timeline}, indent=1) + "\n"


def font_text(path):
    stem = os.path.splitext(os.path.basename(path))[0]
    return (f'info face="{stem}" size=40\ncommon lineHeight=48 base=40 scaleW=128 scaleH=128 '
            f'pages=1\npage id=0 file="{stem}.png"\nchars count=0\n')


def atlas_text(skeleton_path):
    base = os.path.splitext(os.path.basename(skeleton_path))[0]
    return f"{base}.png\nsize: 128,128\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"


# The sound effects the home page preloads, in its order: the two of the menus, then those a
# level plays on nearly every move. Each is one preload step (a frame at least), so the list
# stays short; the others load when first played.
PRELOADED_SOUNDS = [
    "sound_button_clicked.mp3", "sound_dialog_out.mp3", "sound_switch.mp3", "sound_no_swap.mp3",
    "sound_clear_fruit.mp3", "sound_create.mp3", "sound_target_collect.mp3",
] + [f"sound_combo{n}.mp3" for n in range(1, 6)]


def preload_plist():
    # Every sheet (the sample's first, as before) and the preloaded sound effects.
    pics = ["pic/sheet_sample"] + [base for _, base in SHEETS] + HAND_SHEETS
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n'
            "    <key>sound</key>\n    <string>" + "\n".join(PRELOADED_SOUNDS) + "</string>\n"
            "    <key>pic</key>\n    <string>" + "\n".join(pics) + "</string>\n"
            "</dict>\n</plist>\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    for frames, base in SHEETS:
        names = [line.strip() for line in open(os.path.join(root, frames)) if line.strip()]
        make_sheet.write_sheet(names, os.path.join(root, base), 128, base + ".png")
    for path, spec in SKELETONS.items():
        write(os.path.join(root, path), skeleton_json(spec))
    for path, spec in LAYOUTS.items():
        write(os.path.join(root, path), layout_json(path, spec))
    for path in FONTS:
        write(os.path.join(root, path), font_text(path))
        write(os.path.join(root, os.path.splitext(path)[0] + ".png"), make_sheet.png(128, 128))
    for name in PICTURES:
        write(os.path.join(root, name), make_sheet.png(128, 128))
    for name in SOUNDS:
        write(os.path.join(root, "qvk_sound", name), silent_mp3())
    for path in OTHER_SOUNDS:
        write(os.path.join(root, path), silent_mp3())
    assert all(name in SOUNDS for name in PRELOADED_SOUNDS)
    write(os.path.join(root, "config", "preload.plist"), preload_plist())
    for folder, _, files in os.walk(os.path.join(root, "spine")):
        for f in files:
            stem, ext = os.path.splitext(f)
            atlas = os.path.join(folder, stem + ".atlas")
            if ext in (".skel", ".json") and stem != "sample" and not os.path.exists(atlas):
                write(atlas, atlas_text(f))


if __name__ == "__main__":
    main()
