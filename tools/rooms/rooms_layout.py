"""Where the previews put things: the placements the art README recommends."""


def dressup_open(Scene, wardrobe):
    sc = Scene()
    import os
    if os.path.exists(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "dressup", "background.svg")):
        sc.put("dressup/background.svg", 0, 0)
    wardrobe(sc, 2.9, -0.3, 1.0, 1.4, 3)
    sc.child("prefabs/characters/character0_front.json", -3.6, -1.3)
    return sc.svg()


def dressup_closed(Scene, wardrobe):
    sc = Scene()
    import os
    if os.path.exists(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "dressup", "background.svg")):
        sc.put("dressup/background.svg", 0, 0)
    wardrobe(sc, 2.9, -0.3, 1.0, -1.4, 0, "skirt")
    sc.child("prefabs/characters/character2_front.json", -3.6, -1.3)
    return sc.svg()


PREVIEWS = {"dressup_open": dressup_open, "dressup_closed": dressup_closed}
