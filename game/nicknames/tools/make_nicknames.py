#!/usr/bin/env python3
"""Writes game/nicknames/NicknameData.cpp: the opponent handle table and the top-leaderboard list.

The output is deterministic (fixed seed, no set iteration), so running the script again gives the
same file byte for byte. The table's order decides which handles a seeded draw returns, and the
tournament leaderboard relies on a seed giving the same handles again: once shipped, regenerate
only on purpose.

    python3 game/nicknames/tools/make_nicknames.py [--check]

--check compares instead of writing and exits 1 when the committed file is stale.
"""

import os
import random
import re
import sys

SEED = 0x70696E73
TABLE_SIZE = 10310
TOP_SIZE = 200

# ---------------------------------------------------------------------------------------------
# Vocabulary. Everything here is generic: no real people, no characters of other games or films.

ADJECTIVES = """
Dark Lucky Swift Silent Crazy Wild Happy Lazy Fast Cool Epic Mad Big Lil Iron Golden Silver Red
Blue Green Black White Neon Cosmic Frosty Sunny Stormy Shady Sly Brave Bold Royal Mega Ultra Super
Hyper Turbo Pro Sneaky Fuzzy Salty Spicy Sweet Grumpy Jolly Witty Chill Rapid Mighty Tiny Sleepy
Funky Groovy Mystic Lunar Solar Atomic Retro Pixel Night Rusty Dusty Misty Lone Quick Smooth Sharp
Steady Wacky Zen Nifty Loyal Noble Savage Rogue Feral Frozen Crimson Azure Amber Jade Onyx Cyber
Astro Polar Arctic Urban Rebel Alpha Omega Delta Sigma Prime Hidden Lost Wise Calm Grim Shiny
Magic Honey Sugar Minty Fiery Icy Windy Rainy Snowy Lucid Vivid Odd Sly Keen Slick Cold Old New
Tough Strong Gentle Silly Goofy Cheeky Zany Dizzy Rowdy Sassy Bouncy Jumpy Fluffy Crispy Crunchy
Sticky Spooky Quirky Sunset Midnight Wicked Velvet Copper Cobalt Scarlet Violet Indigo Ivory Pearl
Plasma Quantum Static Radiant Mellow Breezy Nimble Hasty Daring Fearless Humble Clever Fancy
Grand True Pure Lone Last First Final Elite Epic Bad Good Tall Short Wee Top Max Mini Micro Macro
Blazing Flying Rolling Spinning Howling Roaring Dancing Laughing Wandering Dreamy Cozy Frosted
""".split()

NOUNS = """
Wolf Fox Bear Tiger Lion Hawk Eagle Falcon Raven Owl Shark Cobra Viper Panda Otter Badger Moose
Bison Lynx Puma Jaguar Dragon Phoenix Griffin Kraken Yeti Ghost Knight Pirate Wizard Rider Hunter
Ranger Pilot Rocket Comet Storm Thunder Blaze Flame Frost Shadow Spirit Blade Arrow Bolt Spark Byte
Glitch Echo Nova Star Moon Sun Sky Cloud Rain Wave Tide Reef Stone Rock Steel Titan Giant King
Queen Prince Duke Baron Chief Boss Ace Champ Hero Legend Beast Goblin Troll Ogre Pup Kitty Bunny
Duck Goose Moth Bee Wasp Frog Toad Gecko Llama Yak Koala Sloth Lemur Mango Peach Cherry Berry
Lemon Lime Taco Nacho Waffle Pancake Muffin Cookie Donut Pickle Noodle Bean Potato Tater Biscuit
Pretzel Bagel Panther Rhino Hippo Walrus Penguin Parrot Toucan Pelican Heron Crane Swan Robin
Sparrow Finch Jay Crow Bat Spider Scorpion Mantis Beetle Hornet Orca Dolphin Whale Squid Octopus
Crab Lobster Salmon Trout Pike Marlin Tuna Mamba Python Gator Croc Dino Raptor Rex Mammoth Sabre
Samurai Viking Spartan Ronin Monk Druid Mage Bard Jester Joker Outlaw Bandit Ranger Scout Nomad
Drifter Rebel Maverick Captain Admiral Major Sarge Cadet Rookie Vet Sensei Master Guru Sage Oracle
Prophet Warden Guardian Sentinel Warrior Gladiator Paladin Templar Ninja Shinobi Valkyrie Siren
Nymph Pixie Sprite Elf Dwarf Gnome Imp Wraith Specter Phantom Golem Cyclops Hydra Chimera Sphinx
Pegasus Unicorn Centaur Minotaur Basilisk Wyvern Comet Meteor Galaxy Nebula Quasar Pulsar Orbit
Cosmos Planet Saturn Jupiter Mars Venus Pluto Atlas Zephyr Breeze Gale Tempest Cyclone Tornado
Blizzard Avalanche Quake Volcano Lava Magma Ember Ash Cinder Smoke Fog Mist Dew Frost Hail Sleet
Thorn Rose Lotus Lily Ivy Oak Pine Maple Cedar Willow Birch Aspen Fern Moss Clover Daisy Tulip
Orchid Cactus Acorn Pebble Boulder Canyon Ridge Summit Peak Valley River Creek Lake Ocean Harbor
Island Desert Dune Oasis Jungle Forest Meadow Prairie Tundra Glacier Crystal Diamond Ruby Emerald
Sapphire Topaz Opal Quartz Cobalt Chrome Nickel Zinc Titanium Carbon Neon Argon Xenon Radon Laser
Pixel Vector Matrix Cipher Code Hacker Coder Gamer Player Nerd Geek Wiz Whiz Genius Brain Mind Soul
Heart Dream Wish Hope Luck Fate Karma Chaos Order Zero Hero Omen Rune Relic Totem Idol Crown Throne
Castle Tower Fort Bastion Citadel Shield Helm Armor Sword Saber Spear Lance Axe Hammer Mace Dagger
Bow Sling Cannon Rocket Jet Turbo Engine Motor Piston Gear Cog Bolt Spring Coil Wire Fuse Chip
Circuit Radar Sonar Beacon Signal Pulse Beat Rhythm Groove Tempo Bass Drum Flute Harp Banjo Cello
Tuba Piano Violin Guitar Riff Chord Tune Song Melody Echo Vibe Jazz Blues Funk Soul Disco Polka
Tango Salsa Samba Mambo Limbo Yoyo Kite Frisbee Marble Domino Dice Token Coin Penny Nickel Dime
Jewel Gem Treasure Loot Bounty Prize Trophy Medal Badge Ribbon Flag Banner Crest Emblem Sigil
Noodle Dumpling Ramen Sushi Burrito Nugget Pudding Jelly Toffee Fudge Candy Gummy Sprinkle Cupcake
Brownie Cookie Cracker Crumpet Scone Toast Butter Syrup Honey Pepper Chili Ginger Basil Mint Sage
Olive Peanut Walnut Almond Cashew Coconut Banana Apple Pear Plum Grape Melon Kiwi Papaya Guava
Turnip Radish Carrot Pumpkin Squash Onion Garlic Leek Celery Tofu Waffle Churro Nacho Pizza Pasta
Wombat Dingo Kiwi Emu Quokka Possum Ferret Weasel Mink Marten Beaver Hamster Gerbil Chipmunk
Squirrel Rabbit Hare Deer Elk Stag Doe Fawn Ram Goat Sheep Lamb Ox Bull Buffalo Mule Donkey Pony
Stallion Mustang Bronco Colt Filly Camel Alpaca Zebra Giraffe Hyena Jackal Coyote Cougar Ocelot
Cheetah Leopard Kodiak Grizzly Polar Husky Beagle Poodle Corgi Pug Boxer Collie Terrier Mutt Hound
Kitten Tabby Tomcat Mouse Rat Mole Shrew Vole Newt Salamander Iguana Chameleon Tortoise Turtle
Quill Quest Quiver Query Quiz Quark Quokka Xenon Xylo Xeno Yak Yodel Yonder Zebra Zenith Zigzag
Zinger Zipper Zombie Zodiac Zone Zoom Zest Zeal Zed Vortex Volt Vapor Venom Valor Vandal Voyager
""".split()

# Bowling words go in more often than their share: this is a bowling game's crowd.
BOWLING = """
Pin Pins Pinz Strike Strikes Spare Spares Split Lane Lanes Alley Gutter Bowl Bowls Bowler Roll
Roller Rolls Hook Hooks Curve Spin Turkey Frame Kegler Tenpin Headpin Kingpin Pocket Sweep Ball
Balls10 Ten Perfect Score Pinfall Hambone Clean Double Triple Tenth Lucky7 Strikez Sparez Rollz
Spinz Hookz Gutterz Laner Pinhead Pinball Bowlie Striker Spinner Hooker Curver Sweeper Splitter
""".split()
BOWLING = [w for w in BOWLING if not any(c.isdigit() for c in w) and w not in ("Hooker",)]

AGENTS = """
Roller Crusher Smasher Breaker Chaser Maker Seeker Runner Jumper Slider Dancer Dreamer Gamer Player
Master Lord Guru Boss Slayer Tamer Whisperer Keeper Catcher Thrower Tosser Spinner Striker Walker
Stalker Hopper Flyer Glider Surfer Skater Racer Drifter Bender Shaker Mover Rocker Shooter Sniffer
Muncher Cruncher Chomper Nibbler Snacker Baker Cooker Brewer Builder Crafter Digger Miner Fixer
Tinker Tailor Sailor Soldier Singer Drummer Picker Plucker Wrangler Rustler Bandit Ranger Rider
""".split()
AGENTS = [w for w in AGENTS if w not in ("Shooter", "Stalker", "Tosser", "Soldier")]

FIRST_NAMES = """
Alex Sam Max Ben Tom Joe Jake Luke Mike Nick Dan Dave Rob Tim Tony Matt Ryan Kyle Sean Adam Eric
Evan Noah Liam Owen Leo Finn Jack Jay Zack Cody Troy Dean Carl Paul Pete Greg Hank Gus Otto Hugo
Ivan Igor Omar Ravi Kenji Yuki Hiro Mateo Diego Pablo Luca Marco Enzo Nico Felix Oscar Emil Lars
Sven Anna Emma Mia Lily Lucy Ella Zoe Amy Kate Jess Sara Nina Lena Lisa Maya Ava Ivy Rosa Nora
Cleo Tess Beth Jen Kim Liz Meg Mel Sue Chloe Grace Hazel Iris Julia Kira Luna Mila Nadia Olga Paige
Rina Sofia Tara Vera Wendy Yara Zara Aiko Mei Priya Leila Ines Elif Bruno Karl Kurt Axel Ray Roy
Vic Walt Wes Will Abe Ned Ted Bob Bill Rick Ron Stan Dex Jax Kai Cole Drew Reed Seth Theo Ty Vince
Quinn Yusuf Zeke Ulla Umar Ursa Vlad Wanda Xander Yves Olly Oz Ike Ian Isla Ada Bea Cara Dina
Eva Fay Gia Hana Jo Kat Lou Mo Ola Pia Rae Tia Uma Val Wyn Bo Cal Del Eli Flo Hal Jed Ken Lon
Mac Nat Pat Rudy Sid Tad Vin Ward Yan Zed Arlo Beau Cruz Dale Earl Ford Gil Hayes Jonas Knox Lane
Milo Nash Orin Pierce Reid Shay Tate Vale Wade Brynn Daisy Effie Fern Gwen Hope Joy Lark Mabel
Nell Opal Poppy Rhea Sage Tilly Una Wren Yuna Zola
""".split()

PREFIXES = ["Mr", "Mrs", "Ms", "Dr", "Sir", "Lil", "Big", "The", "Its", "Iam", "Im", "Kid", "Capt",
            "Lady", "Lord", "King", "Queen", "Papa", "Mama", "Uncle", "Auntie", "Coach", "Prof",
            "Saint", "Baby", "Tiny", "Old", "Young", "Just", "Only", "Real", "Not", "DJ"]

SUFFIX_WORDS = ["Man", "Guy", "Girl", "Gal", "Kid", "Lad", "Boy", "Bro", "Dude", "Pro", "Fan",
                "Ace", "King", "Queen", "Lord", "Boss", "Jr", "Sr", "HD", "TV", "Tv", "YT", "GG",
                "XL", "Max", "Zilla", "Tron", "Bot", "Pie", "Cat", "Dog", "Fox", "Pal", "Fam",
                "Crew", "Squad", "Gang", "Life", "Time", "Zone", "Land", "World", "Star"]

# Syllables for invented words ("Tavrin", "Kelmo"): a share of real handles is made up.
ONSETS = ["b", "br", "c", "ch", "cr", "d", "dr", "f", "fl", "fr", "g", "gr", "h", "j", "k", "kr",
          "l", "m", "n", "p", "pr", "qu", "r", "s", "sh", "sk", "sl", "sn", "st", "t", "th", "tr",
          "v", "w", "x", "y", "z", "zh"]
VOWELS = ["a", "e", "i", "o", "u", "a", "e", "o", "ai", "ea", "oo"]
MIDDLES = ["b", "d", "k", "l", "m", "n", "r", "s", "t", "v", "z", "g", "nd", "rk", "st", "ll",
           "rr", "nn", "sh", "th", "x", "lv", "rv", "nt"]
ENDINGS = ["", "", "", "n", "r", "s", "x", "k", "l", "m", "th", "nd", "ck", "sh", "ix", "ex",
           "on", "ar", "or", "en", "us", "io", "in", "an", "el", "is"]

# Numbers people put in handles: birth years, favourite numbers, repeated digits.
FAV_NUMBERS = ["1", "2", "3", "4", "5", "7", "8", "9", "0", "01", "02", "03", "04", "05", "07",
               "09", "10", "11", "12", "13", "17", "19", "21", "22", "23", "24", "27", "30", "31",
               "33", "42", "44", "47", "50", "55", "57", "64", "73", "77", "90", "92", "95", "97",
               "99", "100", "101", "123", "200", "300", "321", "333", "360", "404", "500", "555",
               "707", "747", "777", "800", "999", "1000", "1234", "2000", "3000", "9000", "2k",
               "3k", "x2", "x3", "v2", "XD", "xD"]
YEARS = [str(y) for y in range(1970, 2013)]
SHORT_YEARS = [y[2:] for y in YEARS]

DIGIT_LEADS = ["0", "1", "2", "3", "4", "00", "01", "02", "04", "07", "10", "11", "12", "13", "1st",
               "2nd", "3rd", "4th", "21", "22", "23", "24", "30", "31", "33", "40", "42", "44",
               "101", "123", "1up", "2x", "3x", "4x", "2k", "1337", "404", "300", "360", "2b",
               "4u", "0x", "1der", "2wice", "4ever", "4eva", "2fast", "2cool", "1shot"]

LEET = {"a": "4", "e": "3", "i": "1", "o": "0"}

# ---------------------------------------------------------------------------------------------
# Taste. Substrings that disqualify a candidate (checked on the lower-cased handle and again with
# digits read back as letters), whole handles that belong to well-known people or characters.

BANNED_SUBSTRINGS = """
fuck fuk fuc phuk shit sh1t cunt nigg niga nigr fag slut whor bitch bich dick cock puss tits titt
boob penis vagin anus anal ass arse porn sex xxx cum jizz wank twat dyke homo spic chink kike gook
coon negro retard tard gay lesb pedo incest nude nudi nazi hitler isis jihad terror suicid rape kkk
kill murder blood gore dead death corpse crack meth coke weed stoner dope drug lsd piss poop crap
fart turd butt balls hell damn satan devil demon thot simp incel wtf stfu gtfo lmao omfg milf dildo
pimp hooker escort strip booty bum jugs rack bust erect horny lust kink fetish bdsm slave heil
reich gestapo racis slur nuke bomb gun pistol rifle knife stab shoot sniper jesus christ allah
muslim pope puta puto merd culo cazz fick fotz hure kurw blya suka pendej joder pinche verga
chod paki gyp jap wog mong spaz cripple midget trann dago beaner redskin gringo aids cancer boner
semen sperm orgy orgas nipp hentai yiff jerk suck poon willy shat pene dik vag
puke
""".split()
BANNED_DIGITS = ["69", "88", "420", "666", "1488", "911", "187"]

# Mononyms and handles of well-known people, and characters or brands owned by others.
BANNED_TOKENS = """
madonna cher adele drake rihanna shakira beyonce eminem elvis oprah kanye bieber gaga bono cardi
lizzo diddy messi ronaldo pele neymar zidane kaka totti mbappe salah ozil beckham federer nadal
lebron kobe jordan shaq tyson usain elon musk trump biden obama putin pewdie pokimane markiplier
mrbeast xqc tfue summit1g tatman goku naruto mario luigi wario bowser ganon zelda pikachu kirby
yoshi batman superman spiderman ironman starlord skywalker hulk thanos vader yoda gandalf frodo
shrek elsa simba sonic knuckles pacman megaman lara croft kratos geralt cortana sephiroth tifa
aerith chunli raiden teemo genji herobrine enderman groot thor loki odin zeus hercules rambo
madmax mchammer mrbean mrclean mrpotato lilkim kidrock blueivy therock bigmac bigben capthook
sade dido nelly kesha lirik faze cloud9 navi
""".split()
# Whole handles (letters only, lower case) that are famous players' own tags.
BANNED_EXACT = ["ninja", "shroud", "faker", "myth", "dream", "prince", "queen"]
# Harmless words that happen to contain a banned string; blanked out before the check.
ALLOWED_WORDS = ["spicy", "spice", "knight", "night", "phoenix", "grape", "butter", "cherry",
                 "catcher", "archer", "thorn", "melon", "scrape", "savage"]

VALID = re.compile(r"^[A-Za-z0-9_]+$")


def deleet(s):
    return s.translate(str.maketrans("0134570", "oieasto"))


def tasteful(handle):
    low = handle.lower()
    forms = [low, deleet(low), low.replace("_", ""), deleet(low).replace("_", "")]
    letters = "".join(ch for ch in low if ch.isalpha())
    if letters in BANNED_EXACT or letters.strip("x") in BANNED_EXACT:
        return False
    for f in forms:
        for ok in ALLOWED_WORDS:
            f = f.replace(ok, "|")
        for bad in BANNED_SUBSTRINGS + BANNED_TOKENS:
            if bad in f:
                return False
    for bad in BANNED_DIGITS:
        if bad in low:
            return False
    return True


def well_formed(handle):
    if not VALID.match(handle):
        return False
    if not 4 <= len(handle) <= 9:
        return False
    if handle.isdigit():
        return False
    if sum(c.isalpha() for c in handle) < 2:
        return False
    if "__" in handle and not handle.startswith("__"):
        return False
    if handle.count("_") > 2:
        return False
    if handle[0] == "z":
        return False  # no lower-case z start in the table
    if handle[0].isdigit() and handle[0] not in "01234":
        return False
    # Three identical letters in a row look like noise; "777" is fine.
    if re.search(r"([A-Za-z_])\1\1", handle):
        return False
    return True


# ---------------------------------------------------------------------------------------------
# Patterns. Each takes the generator and returns one candidate (or None).

class Patterns:
    def __init__(self, rng):
        self.r = rng
        self.words = NOUNS + BOWLING * 4 + AGENTS

    def c(self, seq):
        return self.r.choice(seq)

    def pseudo(self):
        """An invented word of two or three syllables: "Kavor", "Brelix", "Tamuso"."""
        r = self.r
        first = r.choice(VOWELS) if r.random() < 0.2 else r.choice(VOWELS[:5])
        w = r.choice(ONSETS) + first + r.choice(MIDDLES) + r.choice(VOWELS[:5])
        if r.random() < 0.3:
            w += r.choice(MIDDLES[:12]) + r.choice(VOWELS[:5])
        end = r.choice(ENDINGS)
        if end[:1] in ("a", "e", "i", "o", "u"):
            w = w[:-1]  # "Kav" + "or", not "Kava" + "or"
        return (w + end).capitalize()

    def number(self):
        r = self.r.random()
        if r < 0.45:
            return self.c(FAV_NUMBERS)
        if r < 0.65:
            return self.c(SHORT_YEARS)
        if r < 0.8:
            return self.c(YEARS)
        return str(self.r.randrange(1, 100))

    def leet(self, w):
        r = self.r
        chars = list(w)
        spots = [i for i, ch in enumerate(chars) if ch.lower() in LEET and i > 0]
        if not spots or len(w) < 4:
            return None
        for i in r.sample(spots, min(len(spots), r.choice([1, 1, 1, 2]))):
            chars[i] = LEET[chars[i].lower()]
        return "".join(chars)

    def case(self, w):
        """How people type: mostly as is, often all lower, sometimes all caps."""
        r = self.r.random()
        if r < 0.58:
            return w
        if r < 0.96:
            return w.lower()
        return w.upper()

    # --- the patterns -------------------------------------------------------------------------
    def adj_noun(self):
        return self.case(self.c(ADJECTIVES) + self.c(self.words))

    def noun_noun(self):
        return self.case(self.c(self.words) + self.c(NOUNS))

    def noun_agent(self):
        return self.case(self.c(NOUNS + BOWLING * 3) + self.c(AGENTS))

    def bowling_combo(self):
        r = self.r.random()
        b = self.c(BOWLING)
        if r < 0.35:
            return self.case(self.c(ADJECTIVES) + b)
        if r < 0.65:
            return self.case(b + self.c(NOUNS + AGENTS + SUFFIX_WORDS))
        if r < 0.8:
            return self.case(self.c(FIRST_NAMES) + b)
        return self.case(b + self.c(FIRST_NAMES))

    def single(self):
        w = self.c(NOUNS + ADJECTIVES + BOWLING + AGENTS)
        return self.case(w)

    def name_word(self):
        n = self.c(FIRST_NAMES)
        r = self.r.random()
        if r < 0.4:
            return self.case(n + self.c(NOUNS + BOWLING))
        if r < 0.7:
            return self.case(self.c(PREFIXES) + n)
        if r < 0.85:
            return self.case(self.c(ADJECTIVES) + n)
        return self.case(n + self.c(SUFFIX_WORDS))

    def prefix_word(self):
        return self.case(self.c(PREFIXES) + self.c(NOUNS + BOWLING + AGENTS))

    def word_suffix(self):
        return self.case(self.c(NOUNS + BOWLING + ADJECTIVES) + self.c(SUFFIX_WORDS))

    def invented(self):
        w = self.pseudo()
        return w if self.r.random() < 0.6 else w.lower()

    def name_only(self):
        n = self.c(FIRST_NAMES)
        r = self.r.random()
        if r < 0.3 and n[-1] not in "aeiouy" and len(n) <= 4:
            n += (n[-1] if len(n) == 3 else "") + "y"  # "Sammy", "Jakey"
        elif r < 0.4 and len(n) <= 3:
            n = n + n.lower()  # "JoJo", "MiaMia"
        return self.case(n)

    def wrapped(self):
        inner = self.c(NOUNS + BOWLING + FIRST_NAMES)
        if len(inner) < 3:
            return None
        r = self.r.random()
        if r < 0.6:
            return "xX" + inner + "Xx"
        if r < 0.8:
            return "x" + inner + "x"
        return "X" + inner + "X"

    def with_number(self, base):
        return base + self.number()

    def with_digits(self):
        base_pat = self.c([self.single, self.single, self.name_only, self.adj_noun, self.invented,
                           self.bowling_combo, self.prefix_word, self.wrapped])
        base = base_pat()
        if not base:
            return None
        r = self.r.random()
        if r < 0.7:
            return self.with_number(base)
        return self.leet(base)

    def with_underscore(self):
        r = self.r.random()
        a = self.c(ADJECTIVES + NOUNS + FIRST_NAMES + BOWLING + PREFIXES)
        b = self.c(NOUNS + BOWLING + AGENTS + SUFFIX_WORDS)
        if r < 0.55:
            return self.case(a + "_" + b)
        if r < 0.65:
            return self.case(self.c(NOUNS + BOWLING + FIRST_NAMES + ADJECTIVES)) + "_"
        if r < 0.72:
            return "x_" + self.case(self.c(NOUNS + BOWLING)) + "_x"
        if r < 0.82:
            lead = self.c(["its", "the", "im", "mr", "dr", "lil", "big", "not", "just", "mrs"])
            return self.case(lead.capitalize() + "_" + self.c(NOUNS + FIRST_NAMES + BOWLING))
        if r < 0.9:
            return self.case(self.pseudo() + "_" + self.c(SUFFIX_WORDS))
        return self.case(self.c(FIRST_NAMES) + "_" + self.c(BOWLING + FIRST_NAMES))

    def with_both(self):
        r = self.r.random()
        if r < 0.45:
            w = self.with_underscore()
            return w + self.number() if w else None
        if r < 0.7:
            return self.case(self.c(NOUNS + FIRST_NAMES + BOWLING + ADJECTIVES)) + "_" + \
                self.number()
        if r < 0.95:
            return self.case(self.c(FIRST_NAMES + NOUNS)) + self.number() + "_" + self.case(
                self.c(NOUNS + BOWLING + FIRST_NAMES))
        w = self.leet(self.case(self.c(NOUNS + BOWLING)))
        return (w + "_") if w else None

    def underscore_lead(self):
        r = self.r.random()
        w = self.c(NOUNS + BOWLING + FIRST_NAMES + ADJECTIVES + AGENTS)
        cased = self.case(w)
        if r < 0.35:
            return "_" + cased
        if r < 0.6:
            return "_" + cased + "_"
        if r < 0.7:
            return "__" + cased
        if r < 0.8:
            return "__" + cased + "__"
        if r < 0.9:
            return "_" + self.case(self.c(ADJECTIVES) + self.c(NOUNS))
        return "_" + self.case(self.c(FIRST_NAMES)) + "_" + self.case(self.c(NOUNS))

    def underscore_lead_digits(self):
        w = self.underscore_lead()
        r = self.r.random()
        if r < 0.7:
            return w + self.number()
        if r < 0.85:
            return "_" + self.number() + self.case(self.c(NOUNS + BOWLING))
        return self.leet(w)

    def digit_lead(self):
        lead = self.c(DIGIT_LEADS)
        w = self.c(NOUNS + BOWLING + AGENTS + ADJECTIVES + FIRST_NAMES)
        r = self.r.random()
        if r < 0.55:
            return lead + w
        if r < 0.75:
            return lead + w.lower()
        if r < 0.9:
            return lead + w + self.c(["", "", "4u", "2", "x", "z", "s"])
        return lead + w.upper()

    def digit_lead_underscore(self):
        lead = self.c(DIGIT_LEADS)
        w = self.case(self.c(NOUNS + BOWLING + ADJECTIVES + FIRST_NAMES))
        r = self.r.random()
        if r < 0.6:
            return lead + "_" + w
        if r < 0.8:
            return lead + w + "_"
        return lead + "_" + w + "_"


# Patterns per (first character, feature) cell, with weights. First: U upper, L lower,
# S underscore, D digit. Feature: A letters only, N digits, S underscore, B both.
def cell_patterns(p):
    letters = [(p.adj_noun, 6), (p.noun_noun, 4), (p.noun_agent, 3), (p.bowling_combo, 5),
               (p.single, 1), (p.name_word, 4), (p.prefix_word, 2), (p.word_suffix, 2),
               (p.invented, 3), (p.name_only, 1), (p.wrapped, 1)]
    return {
        "A": letters,
        "N": [(p.with_digits, 1)],
        "S": [(p.with_underscore, 1)],
        "B": [(p.with_both, 1)],
        "SS": [(p.underscore_lead, 1)],
        "SB": [(p.underscore_lead_digits, 1)],
        "DN": [(p.digit_lead, 1)],
        "DB": [(p.digit_lead_underscore, 1)],
    }


def first_class(h):
    c = h[0]
    if c.isdigit():
        return "D"
    if c == "_":
        return "S"
    return "U" if c.isupper() else "L"


def feature(h):
    d = any(c.isdigit() for c in h)
    u = "_" in h
    return "B" if d and u else "N" if d else "S" if u else "A"


# ---------------------------------------------------------------------------------------------
# Targets.

# Eight leading table elements, ahead of the sorted run and in an order of their own. Element 3
# is the one long handle (11), element 7 the one short handle (3).
LEADING = ["Kingpin", "SpareMe", "Lanelord", "GutterGhost", "TurkeyTim", "Split7", "Hook_Em", "Ace"]

TABLE_LENGTHS = {3: 1, 4: 244, 5: 740, 6: 1475, 7: 2281, 8: 2731, 9: 2837, 11: 1}
TOP_LENGTHS = {4: 6, 5: 12, 6: 30, 7: 44, 8: 55, 9: 53}

# (first, feature) -> count, leading elements included for the table.
TABLE_CELLS = {
    ("U", "A"): 3500, ("U", "N"): 1800, ("U", "S"): 400, ("U", "B"): 100,
    ("L", "A"): 2070, ("L", "N"): 1498, ("L", "S"): 443, ("L", "B"): 100,
    ("S", "S"): 160, ("S", "B"): 60,
    ("D", "N"): 164, ("D", "B"): 15,
}
TOP_CELLS = {
    ("U", "A"): 80, ("U", "N"): 40, ("U", "S"): 10, ("U", "B"): 6,
    ("L", "A"): 30, ("L", "N"): 19, ("L", "S"): 7, ("L", "B"): 2,
    ("S", "S"): 3, ("S", "B"): 2,
    ("D", "N"): 1,
}

# Handles with digits or underscores run a little longer than plain words.
LENGTH_BIAS = {"A": 0.0, "N": 0.3, "S": 0.25, "B": 0.8}
FIRST_BIAS = {"U": 0.0, "L": 0.0, "S": 0.1, "D": -0.3}


def slots(rng, cells, lengths):
    """Joins the (first, feature) counts with the length counts into (first, feature, length)."""
    items = []
    for (first, feat), n in sorted(cells.items()):
        for _ in range(n):
            key = LENGTH_BIAS[feat] + FIRST_BIAS[first] + rng.uniform(0.0, 4.0)
            items.append((key, first, feat))
    items.sort()
    flat = [length for length, n in sorted(lengths.items()) for _ in range(n)]
    assert len(flat) == len(items), (len(flat), len(items))
    need = {}
    for (_, first, feat), length in zip(items, flat):
        need[(first, feat, length)] = need.get((first, feat, length), 0) + 1
    return need


def subtract_leading(cells, lengths):
    cells = dict(cells)
    lengths = dict(lengths)
    for h in LEADING:
        cells[(first_class(h), feature(h))] -= 1
        lengths[len(h)] -= 1
    return cells, {k: v for k, v in lengths.items() if v}


def build_pool(rng, need):
    p = Patterns(rng)
    table = cell_patterns(p)
    seen = {h.lower() for h in LEADING}
    pool = {key: [] for key in sorted(need)}
    # A cell asks for a few times its need, so the pick below has a real choice.
    wanted = {key: n * 3 + 10 for key, n in need.items()}

    def pattern_key(first, feat):
        if first == "S":
            return "S" + feat
        if first == "D":
            return "D" + feat
        return feat

    keys = sorted({(first, feat) for first, feat, _ in need})
    stale = {k: 0 for k in keys}
    for _ in range(200):
        open_keys = [k for k in keys if stale[k] < 3 and any(
            len(pool[(k[0], k[1], L)]) < wanted[(k[0], k[1], L)]
            for L in range(4, 10) if (k[0], k[1], L) in need)]
        if not open_keys:
            break
        for first, feat in open_keys:
            pats = table[pattern_key(first, feat)]
            funcs = [f for f, w in pats for _ in range(w)]
            added = 0
            for _ in range(4000):
                h = rng.choice(funcs)()
                if not h or not well_formed(h) or not tasteful(h):
                    continue
                if first_class(h) != first or feature(h) != feat:
                    continue
                key = (first, feat, len(h))
                if key not in need or len(pool[key]) >= wanted[key]:
                    continue
                low = h.lower()
                if low in seen:
                    continue
                seen.add(low)
                pool[key].append(h)
                added += 1
            stale[(first, feat)] = 0 if added > 40 else stale[(first, feat)] + 1
    short = {k: (len(pool[k]), n) for k, n in need.items() if len(pool[k]) < n}
    if short:
        sys.exit("pool too small for cells: %r" % short)
    return pool


def pick(rng, pool, need):
    chosen = []
    for key in sorted(need):
        got = rng.sample(pool[key], need[key])
        for h in got:
            pool[key].remove(h)
        chosen.extend(got)
    return chosen


def make_lists():
    rng = random.Random(SEED)
    run_cells, run_lengths = subtract_leading(TABLE_CELLS, TABLE_LENGTHS)
    run_need = slots(rng, run_cells, run_lengths)
    top_need = slots(rng, TOP_CELLS, TOP_LENGTHS)
    need = dict(run_need)
    for k, n in top_need.items():
        need[k] = need.get(k, 0) + n
    pool = build_pool(rng, need)
    # The top list picks first: the leaderboard's best players get the pick of the crowd.
    top = pick(rng, pool, top_need)
    rng.shuffle(top)
    run = sorted(pick(rng, pool, run_need))
    table = LEADING + run
    check(table, top)
    return table, top


# ---------------------------------------------------------------------------------------------
# The rules the lists must meet; the tests check them again on the compiled data.

def check(table, top):
    assert len(table) == TABLE_SIZE and len(top) == TOP_SIZE
    for h in table + top:
        assert VALID.match(h) and not h.isdigit(), h
        assert 3 <= len(h) <= 11, h
    for h in top + table[8:]:
        assert 4 <= len(h) <= 9, h
    assert len(table[3]) == 11 and len(table[7]) == 3
    assert all(h[0].isupper() for h in table[:8])
    assert table[:8] != sorted(table[:8])
    lows = [h.lower() for h in table + top]
    assert len(set(lows)) == len(lows), "duplicate ignoring case"
    run = table[8:]
    assert all(a < b for a, b in zip(run, run[1:]))
    assert run != sorted(run, key=str.lower)
    bounds = [(8, 186, "D"), (187, 5978, "U"), (5979, 6198, "S"), (6199, 10309, "L")]
    for lo, hi, cls in bounds:
        assert all(first_class(h) == cls for h in table[lo:hi + 1]), (lo, hi, cls)
    assert {h[0] for h in table[8:187]} == set("01234")
    assert {h[0] for h in table[187:5979]} == set("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
    assert {h[0] for h in table[6199:]} == set("abcdefghijklmnopqrstuvwxy")
    for lst, lengths, cells in ((table, TABLE_LENGTHS, TABLE_CELLS), (top, TOP_LENGTHS, TOP_CELLS)):
        got_len = {}
        got_cell = {}
        for h in lst:
            got_len[len(h)] = got_len.get(len(h), 0) + 1
            got_cell[(first_class(h), feature(h))] = got_cell.get((first_class(h), feature(h)), 0) + 1
        assert got_len == lengths, got_len
        assert got_cell == cells, got_cell
    for h in table + top:
        assert tasteful(h) or h in LEADING, h


# ---------------------------------------------------------------------------------------------
# Output.

HEADER = """\
// Generated by game/nicknames/tools/make_nicknames.py; do not edit by hand. Change the script and
// run it again. The table's order is what a seeded draw indexes: a shipped table stays as it is.
#include "game/nicknames/NicknameData.h"

#include <iterator>

namespace {

// clang-format off
"""

FOOTER = """\
// clang-format on

static_assert(std::size(kMultiplayerHandles) == NicknameData::kMultiplayerCount);
static_assert(std::size(kTopLeaderboardHandles) == NicknameData::kTopLeaderboardCount);

}  // namespace

std::span<const std::string_view, NicknameData::kMultiplayerCount>
NicknameData::MultiplayerHandles() {
    return kMultiplayerHandles;
}

std::span<const std::string_view, NicknameData::kTopLeaderboardCount>
NicknameData::TopLeaderboardHandles() {
    return kTopLeaderboardHandles;
}
"""


def render(table, top):
    out = [HEADER]
    out.append("// The opponent table: eight leading handles, then the sorted run.\n")
    out.append("constexpr std::string_view kMultiplayerHandles[] = {\n")
    for h in table:
        out.append('    "%s",\n' % h)
    out.append("};\n\n")
    out.append("// The top-leaderboard list, in its fixed order.\n")
    out.append("constexpr std::string_view kTopLeaderboardHandles[] = {\n")
    for h in top:
        out.append('    "%s",\n' % h)
    out.append("};\n")
    out.append(FOOTER)
    return "".join(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "NicknameData.cpp")
    text = render(*make_lists())
    if "--check" in sys.argv[1:]:
        with open(target, encoding="ascii") as f:
            if f.read() != text:
                print("NicknameData.cpp is stale: run make_nicknames.py", file=sys.stderr)
                return 1
        return 0
    with open(target, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
