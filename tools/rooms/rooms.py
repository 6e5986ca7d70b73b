"""All the room art, one module a scene group."""
import backgrounds
import bags
import wardrobe


def write_all(write):
    wardrobe.write_all(write)
    bags.write_all(write)
    backgrounds.write_all(write)
