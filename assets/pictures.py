"""Every picture of the game: its source drawing, its pixel size and its format.

Shared by render.py (which makes the files) and by anyone who needs the list.
Sizes are the natural pixel sizes the screens are laid out for; the lab's
pictures are JPEG on the lab's background colour, the battle's are GIF with one
transparent colour.
"""

# Background the lab's JPEG pictures are painted on: the lab window's colour.
LAB_BACKGROUND = (212, 208, 200)
# Colour that the battle's GIF edges are blended against before the alpha is
# cut to one transparent colour: the battle window's colour.
BATTLE_BACKGROUND = (212, 208, 200)
# Battle pictures that fly across other pictures (the stone over the robot, the bullet over
# the catapult): their edges keep their own colour instead of the board's, so they show no
# light fringe over whatever they pass.
FLYING = {"stone", "tomato", "egg", "cartridge"}

# The lab's result view Image7, in logical pixels. It stretches whichever mutant it shows to
# fill it, so every mutant is drawn for this box: its SVG is composed in the box's proportions
# and squeezed into the natural size below, which the stretch undoes. The Qt host draws the
# view from name@209x217.jpg and name@209x217@2x.jpg, rendered at the box's own size.
RESULT_VIEW = (209, 217)

# name: (width, height)
LAB = {
    # the five animals and the container
    "turtle": (59, 36),
    "elephant": (67, 51),
    "tiger": (70, 35),
    "cow": (59, 34),
    "hedgehog": (42, 29),
    "barrel": (83, 111),
    # the 31 mutants
    "hedgehog-maniac": (50, 78),      # Ёж-маньяк
    "mu-mu": (83, 152),               # Му-му
    "fat-passenger": (103, 132),      # Жирный пассаЖИР
    "mole": (72, 95),                 # Крот
    "glitch": (66, 99),               # Глюк
    "cowzilla": (73, 133),            # Коровище
    "devil": (64, 131),               # Чёрт
    "elephantoid": (120, 135),        # Сланоид
    "rabid": (97, 144),               # Бешеный
    "elephant-krueger": (95, 110),    # Слон Крюгер
    "tigroid": (110, 124),            # Тигроид
    "hunchback": (108, 115),          # Горбун
    "beaver": (97, 70),               # Бобёр
    "drunk-elephant": (63, 95),       # Пьяный слон
    "ninja-turtle": (75, 94),         # Черепашка-ниндзя
    "vampire-elephant": (124, 164),   # Сланилло
    "cripple": (65, 99),              # Калич
    "anteater": (89, 102),            # Муравьед
    "tiger-goblin": (118, 130),       # Тигр-гоблин
    "slizh": (71, 117),               # Слиж
    "forest-demon": (97, 144),        # Демон из лесу
    "banzai": (98, 150),              # Банзай
    "crooked-horn": (76, 111),        # Криворог
    "dystrophic": (80, 102),          # Дистрофик
    "martian": (117, 130),            # Марсианин
    "spiky-spike": (124, 164),        # Шипастый Шип
    "red-tail": (118, 130),           # Красный хвост
    "skripus": (99, 139),             # Скрипус
    "belly-spikes": (78, 102),        # Животобраз
    "mutation-wonder": (187, 241),    # Чудо мутаций
    "hedgehogosaur": (108, 166),      # Ёжазавр
}
# The mutants are the lab's pictures after the animals and the barrel.
MUTANTS = tuple(LAB)[6:]
assert len(MUTANTS) == 31

BATTLE = {
    "catapult-empty": (120, 105),
    "catapult-stone": (120, 105),
    "catapult-tomato": (120, 105),
    "catapult-egg": (120, 105),
    "catapult-thrown": (120, 105),
    "catapult-broken": (130, 60),
    "stone": (23, 26),
    "tomato": (26, 27),
    "egg": (20, 25),
    "cartridge": (29, 16),
    "robot": (106, 167),
    "robot-damage-1": (106, 166),
    "robot-damage-2": (106, 166),
    "robot-damage-3": (106, 166),
    "robot-damage-4": (106, 166),
    "robot-wreck": (166, 95),
}

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
