#!/usr/bin/env python3
"""Draws the game's pictures into assets/: card faces (every card of the catalogue at every level:
its name, a bat or a ball, the level's colour), the level frames, the two interface atlases (icons,
badges, banners, emoji faces, profile pictures, each with its label) and the single icons the
screens load by path. Small palette PNGs; deterministic for one Pillow version.

    python3 scripts/make_placeholder_sprites.py [assets-folder]

Needs Pillow (Debian: python3-pil) and the DejaVu fonts (fonts-dejavu-core).
"""
import json
import os
import re
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FONTS = "/usr/share/fonts/truetype/dejavu"

# Level name: (colour, atlas of its card faces); the atlas grouping is the client's.
LEVELS = {
    "Common": ((120, 132, 128), "Cards_Common_UnCommon"),
    "UnCommon": ((52, 150, 84), "Cards_Common_UnCommon"),
    "Rare": ((44, 104, 206), "Cards_Epic_Rare"),
    "Epic": ((142, 60, 184), "Cards_Epic_Rare"),
    "Legendary": ((222, 150, 28), "Cards_Legendary"),
}
# Frames for a level name that is not a card level (the tournament type, the fallback).
OTHER_FRAMES = {"Club": (32, 150, 150), "": (40, 70, 50)}

WHITE = (255, 255, 255)
INK = (30, 30, 36)
GOLD = (232, 182, 40)
SILVER = (190, 196, 204)
BRONZE = (196, 126, 64)
RED = (200, 40, 40)
GREEN = (52, 168, 84)
GRASS = (40, 110, 60)
WOOD = (214, 170, 100)
SKY = (60, 120, 200)


def font(size, bold=True):
    return ImageFont.truetype(os.path.join(FONTS, "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"), size)


def source(*parts):
    return open(os.path.join(ROOT, *parts), encoding="utf-8").read()


def daily_missions():
    """(name, title) of every daily mission of the embedded backend."""
    return re.findall(r'\{"(\w+)", "([^"]+)", "[^"]*", "\w+", \d+', source("platform", "localbackend", "DailyMissions.cpp"))


def campaign_stars():
    """The display name of every campaign's star."""
    return re.findall(r'\{"campaign-[\w-]+", "([^"]+)"', source("platform", "localbackend", "Campaigns.cpp"))


def catalogue():
    """(name, display name, role) of every card, read from the embedded backend's catalogue."""
    text = open(os.path.join(ROOT, "platform", "localbackend", "CardCatalogue.cpp"), encoding="utf-8").read()
    cards = re.findall(r'\b(batting|bowling)\("(\w+)", "([^"]+)"', text)
    if not cards:
        sys.exit("make_placeholder_sprites: no cards found in CardCatalogue.cpp")
    return [(name, display, role) for role, name, display in cards]


def canvas(w, h, fill=(0, 0, 0, 0)):
    image = Image.new("RGBA", (w, h), fill)
    return image, ImageDraw.Draw(image)


def wrapped(draw, text, box, size, fill=WHITE, bold=True):
    """Centres `text` in box (x0, y0, x1, y1), wrapping words and shrinking until it fits."""
    x0, y0, x1, y1 = box
    while size > 7:
        f = font(size, bold)
        lines, line = [], ""
        for word in text.split():
            trial = (line + " " + word).strip()
            if draw.textlength(trial, font=f) <= x1 - x0 or not line:
                line = trial
            else:
                lines.append(line)
                line = word
        lines.append(line)
        height = size * 1.15 * len(lines)
        if height <= y1 - y0 and all(draw.textlength(l, font=f) <= x1 - x0 for l in lines):
            break
        size -= 1
    y = y0 + (y1 - y0 - height) / 2
    for l in lines:
        draw.text(((x0 + x1) / 2, y + size * 0.575), l, font=f, fill=fill, anchor="mm")
        y += size * 1.15


def bat(draw, cx, cy, s, colour=WOOD):
    """A bat leaning right, `s` tall, centred on (cx, cy)."""
    def rot(points):
        out = []
        for px, py in points:
            # 30 degrees clockwise: cos 0.866, sin 0.5
            out.append((cx + px * 0.866 - py * 0.5, cy + px * 0.5 + py * 0.866))
        return out
    draw.polygon(rot([(-0.09 * s, -0.1 * s), (0.09 * s, -0.1 * s), (0.09 * s, 0.5 * s), (-0.09 * s, 0.5 * s)]),
                 fill=colour, outline=INK)
    draw.polygon(rot([(-0.03 * s, -0.5 * s), (0.03 * s, -0.5 * s), (0.03 * s, -0.1 * s), (-0.03 * s, -0.1 * s)]),
                 fill=INK)


def ball(draw, cx, cy, r, colour=RED):
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=colour, outline=INK, width=max(1, int(r) // 8))
    draw.arc((cx - r * 0.6, cy - r, cx + r * 1.4, cy + r), 120, 240, fill=WHITE, width=max(1, int(r) // 7))


def coin(draw, cx, cy, r, letter="C", colour=GOLD):
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=colour, outline=(150, 110, 20), width=max(1, int(r) // 6))
    draw.text((cx, cy), letter, font=font(max(8, int(r * (1.1 if len(letter) == 1 else 0.8)))), fill=INK, anchor="mm")


def panel(draw, box, colour, radius=10, outline=WHITE, width=3):
    draw.rounded_rectangle(box, radius=radius, fill=colour, outline=outline, width=width)


def darker(colour, by=0.55):
    return tuple(int(c * by) for c in colour[:3])


def save(image, path, colours=48):
    """A palette PNG with transparency: a few colours compress far better than full colour."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.quantize(colors=colours, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE).save(
        path, optimize=True)


# --- pictures ----------------------------------------------------------------------------------------

def card_face(name, role, level, w=128, h=120):
    """The card's picture: its role drawn over its display name, in its level's colour. The tiles
    around it write the level name and the role icon themselves, so the picture leaves them out and
    gives the name the room to be read at phone size."""
    colour = LEVELS[level][0] if level else (70, 90, 80)
    image, d = canvas(w, h)
    panel(d, (1, 1, w - 2, h - 2), darker(colour, 0.8), radius=12, outline=colour, width=4)
    d.ellipse((w / 2 - 27, 7, w / 2 + 27, 61), fill=(235, 235, 225), outline=darker(colour, 0.5), width=2)
    if role == "batting":
        bat(d, w / 2, 34, 46)
    else:
        ball(d, w / 2, 34, 17)
    d.rounded_rectangle((6, 66, w - 7, h - 7), radius=8, fill=darker(colour, 0.35))
    wrapped(d, name, (10, 68, w - 10, h - 9), 22)
    return image


def frame_bg(colour, w=180, h=260):
    # No words: the card widgets write the level's name over their frames themselves.
    image, d = canvas(w, h)
    panel(d, (2, 2, w - 3, h - 3), darker(colour, 0.4), radius=16, outline=colour, width=8)
    return image


def frame_top(colour, w=180, h=60):
    image, d = canvas(w, h)
    panel(d, (2, 2, w - 3, h - 3), colour, radius=12, outline=WHITE, width=3)
    return image


def badge(label, colour, size=96, draw_icon=None):
    """A round badge with a small drawing (or nothing) over its label."""
    image, d = canvas(size, size)
    d.ellipse((2, 2, size - 3, size - 3), fill=colour, outline=WHITE, width=3)
    if draw_icon:
        draw_icon(d, size / 2, size * 0.36, size * 0.22)
        wrapped(d, label, (10, size * 0.58, size - 10, size * 0.86), 14)
    else:
        wrapped(d, label, (12, 12, size - 12, size - 12), 22)
    return image


def avatar(label, colour, size=96):
    image, d = canvas(size, size)
    d.ellipse((2, 2, size - 3, size - 3), fill=colour, outline=WHITE, width=3)
    d.ellipse((size * 0.36, size * 0.16, size * 0.64, size * 0.44), fill=(250, 224, 190))
    d.chord((size * 0.22, size * 0.46, size * 0.78, size * 0.98), 180, 360, fill=darker(colour, 0.6))
    d.text((size / 2, size * 0.80), label, font=font(int(size * 0.16)), fill=WHITE, anchor="mm")
    return image


def medal(rank, colour, size=96):
    image, d = canvas(size, size)
    d.polygon([(size * 0.3, 0), (size * 0.45, 0), (size * 0.55, size * 0.4), (size * 0.4, size * 0.4)], fill=RED)
    d.polygon([(size * 0.55, 0), (size * 0.7, 0), (size * 0.6, size * 0.4), (size * 0.45, size * 0.4)], fill=SKY)
    d.ellipse((size * 0.2, size * 0.3, size * 0.8, size * 0.9), fill=colour, outline=INK, width=2)
    d.text((size / 2, size * 0.6), str(rank), font=font(int(size * 0.34)), fill=INK, anchor="mm")
    return image


def strip(label, colour, w=320, h=56):
    image, d = canvas(w, h)
    panel(d, (1, 1, w - 2, h - 2), colour, radius=12, outline=WHITE, width=2)
    d.text((16, h / 2), label, font=font(min(22, h // 2)), fill=INK, anchor="lm")
    return image


def banner(label, colour, w=420, h=110):
    image, d = canvas(w, h)
    d.polygon([(0, 20), (40, 20), (40, h - 10), (0, h - 10), (18, (h + 10) / 2)], fill=darker(colour, 0.7))
    d.polygon([(w, 20), (w - 40, 20), (w - 40, h - 10), (w, h - 10), (w - 18, (h + 10) / 2)], fill=darker(colour, 0.7))
    panel(d, (28, 6, w - 28, h - 22), colour, radius=14, outline=WHITE, width=4)
    d.text((w / 2, (h - 16) / 2), label, font=font(44), fill=WHITE, anchor="mm")
    return image


def face(label, mood, size=96):
    """An emoji face: yellow, with eyes and a mouth for its mood, over its label."""
    image, d = canvas(size, size)
    r = size * 0.34
    cx, cy = size / 2, size * 0.4
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(250, 206, 60), outline=INK, width=2)
    eye = size * 0.05
    for ex in (cx - r * 0.4, cx + r * 0.4):
        if mood == "laugh":
            d.arc((ex - eye * 1.5, cy - r * 0.35 - eye, ex + eye * 1.5, cy - r * 0.35 + eye * 2), 200, 340, fill=INK, width=3)
        else:
            d.ellipse((ex - eye, cy - r * 0.35 - eye, ex + eye, cy - r * 0.35 + eye), fill=INK)
    if mood == "angry":
        d.line((cx - r * 0.7, cy - r * 0.7, cx - r * 0.15, cy - r * 0.5), fill=INK, width=3)
        d.line((cx + r * 0.7, cy - r * 0.7, cx + r * 0.15, cy - r * 0.5), fill=INK, width=3)
    mouth = (cx - r * 0.5, cy, cx + r * 0.5, cy + r * 0.6)
    if mood in ("happy", "laugh", "clap"):
        d.chord(mouth, 0, 180, fill=INK)
    elif mood in ("sad", "angry"):
        d.arc((mouth[0], mouth[1] + r * 0.3, mouth[2], mouth[3] + r * 0.3), 200, 340, fill=INK, width=3)
    elif mood in ("wow", "oops"):
        d.ellipse((cx - r * 0.18, cy + r * 0.15, cx + r * 0.18, cy + r * 0.55), fill=INK)
    else:  # well played: a flat smile
        d.line((cx - r * 0.4, cy + r * 0.35, cx + r * 0.4, cy + r * 0.35), fill=INK, width=3)
    wrapped(d, label, (2, size * 0.78, size - 2, size - 1), 14, fill=WHITE)
    return image


def timer(label, colour, fill_only, w=96, h=96):
    image, d = canvas(w, h)
    if fill_only:
        d.ellipse((4, 4, w - 5, h - 5), fill=colour)
    else:
        # The countdown is written over the middle: whose turn it is goes small under it.
        d.ellipse((2, 2, w - 3, h - 3), fill=(30, 34, 40), outline=colour, width=8)
        wrapped(d, label, (22, h * 0.70, w - 22, h - 11), 11)
    return image


def icon(label, colour, draw_icon=None, size=64):
    """A rounded square icon with a drawing, or its label written in."""
    image, d = canvas(size, size)
    panel(d, (1, 1, size - 2, size - 2), colour, radius=size // 6, outline=WHITE, width=2)
    if draw_icon:
        draw_icon(d, size / 2, size / 2, size * 0.32)
    else:
        wrapped(d, label, (5, 5, size - 5, size - 5), 14)
    return image


def tick(d, cx, cy, r):
    d.line([(cx - r * 0.6, cy), (cx - r * 0.1, cy + r * 0.5), (cx + r * 0.7, cy - r * 0.5)], fill=WHITE, width=max(2, int(r / 3)))


def cross(d, cx, cy, r):
    for a, b in (((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
        d.line([(cx + a[0] * r * 0.6, cy + a[1] * r * 0.6), (cx + b[0] * r * 0.6, cy + b[1] * r * 0.6)],
               fill=WHITE, width=max(2, int(r / 3)))


def arrow(up):
    def draw(d, cx, cy, r):
        s = -1 if up else 1
        d.polygon([(cx, cy + s * r), (cx - r, cy), (cx - r * 0.4, cy), (cx - r * 0.4, cy - s * r),
                   (cx + r * 0.4, cy - s * r), (cx + r * 0.4, cy), (cx + r, cy)][::1], fill=WHITE)
    return draw


def arrow_right(d, cx, cy, r):
    d.polygon([(cx - r * 0.6, cy - r), (cx + r, cy), (cx - r * 0.6, cy + r)], fill=WHITE)


def padlock(d, cx, cy, r):
    d.arc((cx - r * 0.6, cy - r * 1.1, cx + r * 0.6, cy + r * 0.1), 180, 360, fill=WHITE, width=max(2, int(r / 4)))
    d.rectangle((cx - r * 0.85, cy - r * 0.4, cx + r * 0.85, cy + r * 0.9), fill=WHITE)


def trophy(d, cx, cy, r, colour=GOLD):
    d.chord((cx - r, cy - r * 1.1, cx + r, cy + r * 0.7), 0, 180, fill=colour, outline=INK)
    d.rectangle((cx - r, cy - r * 1.1, cx + r, cy - r * 0.2), fill=colour, outline=INK)
    d.rectangle((cx - r * 0.15, cy + r * 0.6, cx + r * 0.15, cy + r * 0.9), fill=colour)
    d.rectangle((cx - r * 0.55, cy + r * 0.9, cx + r * 0.55, cy + r * 1.1), fill=colour, outline=INK)


def shield(d, cx, cy, r):
    d.polygon([(cx - r, cy - r), (cx + r, cy - r), (cx + r, cy + r * 0.1), (cx, cy + r * 1.1), (cx - r, cy + r * 0.1)],
              fill=SILVER, outline=INK)


# --- atlases ----------------------------------------------------------------------------------------

def write_atlas(folder, name, sprites, width=1024, colours=64):
    """Packs (name, image) pairs in shelves into one texture and writes its manifest."""
    placed, x, y, shelf = [], 0, 0, 0
    for sprite_name, image in sprites:
        w, h = image.size
        if x + w > width:
            x, y, shelf = 0, y + shelf, 0
        placed.append((sprite_name, image, x, y))
        x += w
        shelf = max(shelf, h)
    sheet = Image.new("RGBA", (width, y + shelf), (0, 0, 0, 0))
    for _, image, px, py in placed:
        sheet.paste(image, (px, py))
    save(sheet, os.path.join(folder, name + ".png"), colours)
    manifest = {"texture": name + ".png",
                "sprites": [{"name": n, "x": px, "y": py, "width": im.size[0], "height": im.size[1]}
                            for n, im, px, py in placed]}
    with open(os.path.join(folder, name + ".atlas.json"), "w") as out:
        json.dump(manifest, out, indent=1)
        out.write("\n")


PROFILE_PICTURES = [("Player0%d" % i, "P%d" % i) for i in range(1, 10)] + [("avatar_01", "You")]
PICTURE_COLOURS = [(200, 80, 60), (60, 140, 200), (80, 170, 90), (170, 90, 180), (220, 150, 40), (60, 170, 170),
                   (150, 110, 70), (200, 90, 140), (90, 100, 200), (110, 140, 60)]
# Achievement icons of the embedded backend: milestones and levelled achievements.
ACHIEVEMENTS = [("PlayMatches", "Play"), ("WinMatches", "Win"), ("ScoreRuns", "Runs"), ("Matches", "Matches"),
                ("Wins", "Wins"), ("Runs", "Runs"), ("Wickets", "Wickets")]
EMOJIS = [("Happy", "happy"), ("Laugh", "laugh"), ("Clap", "clap"), ("WellPlayed", "well"), ("Wow", "wow"),
          ("Oops", "oops"), ("Sad", "sad"), ("Angry", "angry")]
TUTORIAL = [("netPractice", "Net practice"), ("deck", "Deck"), ("dailyBonus", "Daily bonus"),
            ("leaderboard", "Leader board"), ("dailyMissions", "Daily missions"), ("friends", "Friends"),
            ("tournament", "Tourna-ment"), ("achievement", "Achieve-ments"), ("campaign", "Campaign"),
            ("challange", "Challenge")]
RANKS = [(1, GOLD), (2, SILVER), (3, BRONZE)]


def main_menu_sprites():
    sprites = [("Other-gold", badge("Gold", GOLD, 64, lambda d, x, y, r: coin(d, x, y, r, "G"))),
               ("Other-coin", badge("Coins", (200, 160, 60), 64, lambda d, x, y, r: coin(d, x, y, r))),
               ("ProfilePics-default", avatar("Player", (90, 120, 200))),
               ("PlayerJoin-SprPlayerProfileIcon", avatar("You", (90, 120, 200))),
               ("Leaderboard-SPRPlayerProfileIcon", avatar("Player", (90, 120, 200))),
               ("LookingForOpponent-SPR_PlayerOneProfileIcon", avatar("You", (60, 140, 200))),
               ("LookingForOpponent-SPR_PlayerTwoProfileIcon", avatar("Rival", (200, 80, 60)))]
    for (name, label), colour in zip(PROFILE_PICTURES, PICTURE_COLOURS):
        sprites.append(("ProfilePics-" + name, avatar(label, colour)))
    for name, label in ACHIEVEMENTS:
        sprites.append(("Achievements-" + name, badge(label, (120, 70, 160), 96, trophy)))
    suffix = {1: "st", 2: "nd", 3: "rd"}
    for rank, colour in RANKS:
        sprites.append(("Leaderboard-SPR_%d%sRankBadge" % (rank, suffix[rank]), medal(rank, colour)))
        # The client spells the first list "RankList" and the others "Ranklist".
        list_name = "Leaderboard-SPR_%d%sRank%s" % (rank, suffix[rank], "List" if rank == 1 else "list")
        sprites.append((list_name, strip("#%d" % rank, colour)))
    # The tournament cards draw their texts over these backgrounds: no words of their own.
    sprites += [("Tournment-Gold", strip("", GOLD, 300, 120)),
                ("Tournment-Silver", strip("", SILVER, 300, 120)),
                ("slicableSprites-Gold_TextBox", strip("", darker(GOLD, 0.8), 160, 34)),
                ("slicableSprites-Silver_TextBox", strip("", darker(SILVER, 0.8), 160, 34))]
    return sprites


def gameplay_sprites():
    sprites = [("Other-gold", badge("Gold", GOLD, 64, lambda d, x, y, r: coin(d, x, y, r, "G"))),
               ("Other-ball", badge("Ball", (200, 40, 40), 64, lambda d, x, y, r: ball(d, x, y, int(r)))),
               ("Scoreboard-SPR_BatIcon", icon("Bat", GRASS, lambda d, x, y, r: bat(d, x, y, r * 2.6))),
               ("Scoreboard-SPR_BallIcon", icon("Ball", GRASS, lambda d, x, y, r: ball(d, x, y, int(r)))),
               ("GamePlay-PlayerOneProfileIcon", avatar("You", (60, 140, 200))),
               ("GamePlay-PlayerTwoProfileIcon", avatar("Rival", (200, 80, 60)))]
    for who, prefix in (("You", ""), ("Rival", "Op")):
        sprites.append(("Timer-SPR_%sBattingFill" % prefix, timer("", GREEN, True)))
        sprites.append(("Timer-SPR_%sBattingPanel" % prefix, timer(who + " bat", GREEN, False)))
        sprites.append(("Timer-SPR_%sBowlingFill" % prefix, timer("", SKY, True)))
        sprites.append(("Timer-SPR_%sBowlingPanel" % prefix, timer(who + " bowl", SKY, False)))
    sprites += [("WinLoss-VictoryBanner", banner("VICTORY", (40, 150, 70))),
                ("WinLoss-LostBanner", banner("DEFEAT", (180, 50, 50))),
                ("WinLoss-DrawBanner", banner("DRAW", (90, 100, 120))),
                ("WinLoss-SPR_BattingPlayerWin", badge("Winner", (40, 150, 70), 128, trophy)),
                ("WinLoss-SPR_LostPlayer", face("Lost", "sad", 128)),
                ("WinLoss-SPR_Draw", badge("Draw", (90, 100, 120), 128, shield))]
    for name, mood in EMOJIS:
        label = "Well played" if name == "WellPlayed" else name
        sprites.append(("GamePlay-" + name, face(label, mood)))
    return sprites


def single_icons(assets):
    """Icons the screens load by path (each its own file)."""
    new = os.path.join(assets, "TP_Sprites", "UI_Sprites", "Mainmenu", "Part2", "Mainmenu", "New")
    files = {
        os.path.join(new, "accept"): icon("On", GREEN, tick, 32),
        os.path.join(new, "reject"): icon("Off", RED, cross, 32),
        os.path.join(new, "coin"): badge("Coins", GOLD, 64, lambda d, x, y, r: coin(d, x, y, r)),
        os.path.join(new, "crickcoin"): badge("Crick", (80, 170, 200), 64,
                                              lambda d, x, y, r: coin(d, x, y, r, "CC", (120, 200, 230))),
        os.path.join(new, "ball_coins"): badge("Ball coins", (200, 40, 40), 64, lambda d, x, y, r: ball(d, x, y, int(r))),
        os.path.join(new, "champ_child_up"): icon("Up", GREEN, arrow(True)),
        os.path.join(new, "champ_child_down"): icon("Down", RED, arrow(False)),
        os.path.join(new, "cup"): badge("Cup", GOLD, 64, trophy),
        os.path.join(new, "shield"): badge("Shield", SILVER, 64, shield),
        os.path.join(assets, "Sprites", "LoadingScreen", "batball"): loading_picture(),
    }
    menu = os.path.dirname(new)
    files[os.path.join(menu, "Completed")] = icon("Done", GREEN, tick)
    files[os.path.join(menu, "PlayAvailable")] = icon("Play", SKY, arrow_right)
    files[os.path.join(menu, "Locked")] = icon("Locked", (90, 90, 100), padlock)
    files[os.path.join(new, "coins")] = badge("Coins", GOLD, 64, lambda d, x, y, r: coin(d, x, y, r))
    files[os.path.join(new, "crickcoins")] = badge("Crick", (80, 170, 200), 64,
                                                   lambda d, x, y, r: coin(d, x, y, r, "CC", (120, 200, 230)))
    files[os.path.join(new, "KKDORMALT")] = avatar("Star", (120, 70, 160), 128)
    for i, star in enumerate(campaign_stars()):
        files[os.path.join(new, star)] = avatar(star.split()[0], PICTURE_COLOURS[i % len(PICTURE_COLOURS)], 128)
    missions = os.path.join(new, "Daily_Missions")
    files[os.path.join(missions, "claim_btn_bg")] = strip("", GREEN, 160, 48)
    for name, title in daily_missions():
        files[os.path.join(missions, name)] = icon(title, (60, 110, 160), None, 96)
    for name, label in TUTORIAL:
        files[os.path.join(new, "Tutorial", name)] = icon(label, (50, 90, 150), None, 96)
    pictures = os.path.join(assets, "TP_Sprites", "UI_Sprites", "ProfilePics")
    for (name, label), colour in zip(PROFILE_PICTURES, PICTURE_COLOURS):
        files[os.path.join(pictures, name)] = avatar(label, colour)
    leaderboard = os.path.join(assets, "TP_Sprites", "UI_Sprites", "Leaderboard")
    files[os.path.join(leaderboard, "SPRPlayerProfileIcon")] = avatar("Player", (90, 120, 200))
    suffix = {1: "st", 2: "nd", 3: "rd"}
    for rank, colour in RANKS:
        files[os.path.join(leaderboard, "SPR_%d%sRankBadge" % (rank, suffix[rank]))] = medal(rank, colour, 64)
        row = strip("#%d" % rank, colour)
        if rank == 2:  # the client loads the second row from another folder
            files[os.path.join(assets, "Sprites", "Leaderboard", "SPR_2ndRanklist")] = row
        else:
            files[os.path.join(leaderboard, "SPR_%d%sRank%s" % (rank, suffix[rank], "List" if rank == 1 else "list"))] = row
    for path, image in files.items():
        save(image, path + ".png", 32)


def loading_picture():
    image, d = canvas(160, 160)
    d.ellipse((4, 4, 155, 155), fill=GRASS, outline=WHITE, width=4)
    bat(d, 70, 80, 110)
    ball(d, 112, 108, 16)
    return image


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets")
    atlases = os.path.join(assets, "TP_Atlas")
    os.makedirs(atlases, exist_ok=True)
    write_atlas(atlases, "UI_Mainmenu", main_menu_sprites())
    write_atlas(atlases, "UI_Gameplay", gameplay_sprites())
    single_icons(assets)

    cards = catalogue()
    faces = {}
    for level, (_, atlas) in LEVELS.items():
        for name, display, role in cards:
            # The client names a face by its level and the card's name run together.
            faces.setdefault(atlas, []).append((level + name, card_face(display, role, level)))
    for atlas, sprites in faces.items():
        write_atlas(atlases, atlas, sprites, width=128 * 8)
    normal = os.path.join(assets, "Sprites", "Cards", "NormalCards")
    for name, display, role in cards:
        save(card_face(display, role, None), os.path.join(normal, "icon_" + name + ".png"), 24)

    types = os.path.join(assets, "CardTypes")
    for level, colour in [(l, c) for l, (c, _) in LEVELS.items()] + list(OTHER_FRAMES.items()):
        save(frame_bg(colour), os.path.join(types, level + "BG.png"), 16)
        save(frame_top(colour), os.path.join(types, level + "Top.png"), 16)


if __name__ == "__main__":
    main()
