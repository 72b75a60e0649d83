"""The game's catalogue as data: the six categories and, for each, its animals in level
order with their picture source, scene and introduction text. The pictures step draws
from it and writes assets/db/dbPuzzle.rows.sql from it.

Picture sources: ("clip", path below the clip-art folder[, "knockout"]) for a drawing from
Debian's openclipart-svg package ("knockout" clears the plain backdrop some drawings have);
("draw", name) for one of our own drawings (drawings.py for the small and cute ones,
wildlife.py for the wild animals the clip art has only as silhouettes).
Scenes: "land" (the category's landscape), "sky" (landscape, animal higher up), "sea" and
"fresh" (under water)."""

CLIPART = "/usr/share/openclipart/svg"

# The category rows: _id equals the game's category number and EngName its name.
CATEGORIES = [
    (1, "Africa", "Animals of the savanna, the desert and the rainforest of Africa."),
    (2, "America", "Animals of the forests, plains, rivers and rainforests of the Americas."),
    (3, "Asia", "Animals of the mountains, jungles and rivers of Asia."),
    (4, "Australia", "Animals of Australia and of the seas around it."),
    (5, "Cute", "Baby animals and pets."),
    (6, "Europe", "Animals of the woods, meadows, lakes and coasts of Europe."),
]
# The player's own photos: a category row with no puzzles, filled by dropped photos and
# `pack add`, open from the first start.
PHOTOS = (7, "MyPhotos", "Your own photos, made into puzzles.")

M = "animals/mammals/"
B = "animals/birds/"
F = "animals/fish/"

ANIMALS = {
    "Cute": [
        ("Puppy", ("clip", M + "dogs/beagle_copper_ganson.svg"), "land",
         "Puppies are baby dogs. They are born with their eyes closed and open them when they are about two weeks old."),
        ("Kitten", ("clip", M + "housecats/kitten_gerald_g._01.svg"), "land",
         "Kittens are baby cats. They purr when they are happy, and they sleep for most of the day."),
        ("Chick", ("draw", "chick"), "land",
         "A chick hatches from its egg after about three weeks. It peeps to talk to its mother hen."),
        ("Bunny", ("clip", M + "coniglio_architetto_fran_01.svg"), "land",
         "A baby rabbit is called a kit. Rabbits can turn their long ears to listen for sounds all around them."),
        ("Piglet", ("clip", M + "porcinet_01.svg"), "land",
         "Piglets are baby pigs. Pigs are very clever, and they roll in mud to keep cool."),
        ("Duckling", ("draw", "duckling"), "land",
         "Ducklings can swim on the day they hatch. They follow their mother everywhere in a line."),
        ("Lamb", ("clip", M + "pecora_architetto_france_01.svg"), "land",
         "A lamb is a baby sheep. Each lamb knows its mother's voice among all the others in the flock."),
        ("Calf", ("clip", M + "vacca_pezzata_rossa_val_01.svg"), "land",
         "A calf is a baby cow. A calf can stand up and walk within an hour of being born."),
        ("Goat Kid", ("clip", M + "goat_nicu_buculei_01.svg"), "land",
         "A baby goat is called a kid. Kids love to jump and climb, even on rocks and logs."),
        ("Hamster", ("draw", "hamster"), "land",
         "Hamsters carry food in their stretchy cheek pouches. They are most awake in the evening and at night."),
    ],
    "Africa": [
        ("Elephant", ("clip", M + "elefante01_architetto_fr_01.svg"), "land",
         "The African elephant is the biggest animal that lives on land. It uses its long trunk to drink, smell and pick up food."),
        ("Lion", ("clip", M + "big_cats/leone_01_architetto_fran_01.svg"), "land",
         "Lions live together in family groups called prides. A lion's roar can be heard up to eight kilometres away."),
        ("Giraffe", ("draw", "giraffe"), "land",
         "The giraffe is the tallest animal in the world. Its long neck helps it eat leaves from the tops of trees."),
        ("Rhinoceros", ("clip", M + "rhinoceros_architetto_fr_01.svg"), "land",
         "A rhinoceros has thick skin and one or two horns on its nose. It rolls in mud to protect its skin from the sun."),
        ("Ostrich", ("clip", "unsorted/struzzo.svg"), "land",
         "The ostrich is the biggest bird in the world. It cannot fly, but it runs very fast on its long, strong legs."),
        ("Flamingo", ("clip", B + "flamand_jean-victor_bali_01.svg"), "land",
         "Flamingos are pink because of the food they eat. They often rest standing on one leg."),
        ("Chimpanzee", ("clip", M + "monkey_head_nicu_buculei_01.svg"), "land",
         "Chimpanzees are very clever. They use sticks as tools to fish termites out of their nests."),
        ("Cheetah", ("draw", "cheetah"), "land",
         "The cheetah is the fastest animal on land. It can run about 100 kilometres an hour, but only for a short time."),
        ("Camel", ("clip", M + "camel_head_01.svg"), "land",
         "The dromedary camel has one hump, full of fat. It can go for many days in the desert without drinking."),
        ("Baboon", ("draw", "baboon"), "land",
         "Baboons live in big groups called troops. They spend a lot of time grooming each other's fur."),
    ],
    "America": [
        ("Bison", ("clip", "animals/bison_leif_lodahl_01.svg", "knockout"), "land",
         "The American bison is the heaviest land animal of North America. Big herds of bison once roamed the grassy plains."),
        ("Raccoon", ("clip", M + "raccoon_ganson.svg"), "land",
         "A raccoon has a mask of black fur around its eyes. It feels and holds its food with its clever front paws."),
        ("Squirrel", ("clip", M + "cartoon_squirrel_mike_sm1.svg"), "land",
         "Grey squirrels bury nuts in the ground in autumn. In winter they dig many of them up again."),
        ("Bald Eagle", ("clip", B + "aquila_frontale_architet_01.svg"), "sky",
         "The bald eagle is not really bald: its head has white feathers. It builds huge nests at the tops of tall trees."),
        ("Turkey", ("clip", B + "tacchino_architetto_fran_01.svg"), "land",
         "Wild turkeys live in the forests of North America. They can fly short distances and sleep in trees at night."),
        ("Armadillo", ("clip", "animals/armadillo_architetto_fra_01.svg"), "land",
         "An armadillo wears a shell of hard plates like armour. The three-banded armadillo can roll up into a ball."),
        ("Tree Frog", ("clip", "animals/red-eye_frog_mirko_maisc_01.svg"), "land",
         "The red-eyed tree frog lives in the rainforest. It sleeps on leaves by day and flashes its big red eyes to startle enemies."),
        ("Beaver", ("draw", "beaver"), "land",
         "Beavers cut down trees with their strong front teeth. They build dams and homes called lodges in rivers."),
        ("Wolf", ("clip", M + "simple_stylized_wolf_he_01.svg"), "land",
         "Wolves live and hunt together in family groups called packs. They howl to call to each other."),
        ("Angelfish", ("clip", F + "altum_angelfish_01.svg"), "fresh",
         "Angelfish live in the slow rivers of the Amazon rainforest. Their flat, tall bodies help them hide among water plants."),
    ],
    "Asia": [
        ("Giant Panda", ("draw", "panda"), "land",
         "Giant pandas live in the mountain forests of China. They spend most of the day eating bamboo."),
        ("Tiger", ("clip", M + "big_cats/color_tiger_susan_park_01.svg"), "land",
         "The tiger is the biggest wild cat. Every tiger has its own pattern of stripes, and tigers like to swim."),
        ("Goldfish", ("clip", F + "pescetto_arancione_archi_01.svg"), "fresh",
         "Goldfish were first kept as pets in China more than a thousand years ago. They come in many colours, not only gold."),
        ("Asian Elephant", ("clip", M + "elefante02_architetto_fr_01.svg"), "land",
         "Asian elephants have smaller ears than African elephants. They love water and spray themselves with their trunks."),
        ("Orangutan", ("draw", "orangutan"), "land",
         "Orangutans live in the rainforests of Borneo and Sumatra. Every night they build a new nest of leaves high in the trees."),
        ("Junglefowl", ("clip", B + "rooster_01.svg"), "land",
         "The red junglefowl lives in the forests of South and Southeast Asia. Farm chickens come from this wild bird."),
        ("Bactrian Camel", ("draw", "bactrian_camel"), "land",
         "The Bactrian camel has two humps. Its thick coat keeps it warm in the cold deserts of Central Asia."),
        ("Macaque", ("clip", M + "happy_monkey_benji_park_01.svg"), "land",
         "Macaques are monkeys that live in many parts of Asia. Some of them bathe in warm springs in snowy Japan."),
        ("Clown Loach", ("clip", F + "clown_loach_01.svg"), "fresh",
         "The clown loach is a striped fish from the rivers of Indonesia. It sometimes rests lying on its side."),
        ("Gourami", ("clip", F + "yellow_gourami_01.svg"), "fresh",
         "Gouramis are fish from Southeast Asia. They can gulp air at the surface, so they live well in still, warm water."),
    ],
    "Australia": [
        ("Kangaroo", ("clip", M + "canguro_architetto_franc_01.svg"), "land",
         "Kangaroos hop on their strong back legs and use their tail for balance. A baby kangaroo, called a joey, lives in its mother's pouch."),
        ("Koala", ("draw", "koala"), "land",
         "Koalas live in eucalyptus trees and eat their leaves. They sleep for up to twenty hours a day."),
        ("Clownfish", ("draw", "clownfish"), "sea",
         "Clownfish live among the stinging arms of sea anemones, which keep them safe. A slimy coat protects them from the stings."),
        ("Platypus", ("draw", "platypus"), "land",
         "The platypus has a bill like a duck and lays eggs, yet it is a mammal. Under water it closes its eyes and finds food with its bill."),
        ("Dolphin", ("clip", M + "dolphin_enrique_meza_c_01.svg"), "sea",
         "Dolphins are playful and very clever. They talk to each other with clicks and whistles."),
        ("Echidna", ("draw", "echidna"), "land",
         "The echidna is covered in spines and eats ants with its long, sticky tongue. Like the platypus, it lays eggs."),
        ("Sea Turtle", ("clip", "animals/turtle_jurgen_gaeremyn_01.svg"), "sea",
         "Green sea turtles swim in the warm seas around Australia. The mothers come to the beach to lay their eggs in the sand."),
        ("Seahorse", ("clip", F + "seahorse.svg"), "sea",
         "A seahorse holds on to sea plants with its curly tail. The father carries the eggs in a pouch until they hatch."),
        ("Sea Lion", ("clip", "animals/seal.svg"), "sea",
         "Australian sea lions live on the beaches of southern Australia. They walk on land with their big flippers and swim with them too."),
        ("Blue Whale", ("clip", M + "bluewhale-md.svg"), "sea",
         "The blue whale is the biggest animal that has ever lived. It eats tiny shrimp-like animals called krill."),
    ],
    "Europe": [
        ("Hedgehog", ("draw", "hedgehog"), "land",
         "When a hedgehog is scared, it rolls up into a prickly ball. It comes out at night to look for beetles and worms."),
        ("Red Fox", ("draw", "red_fox"), "land",
         "The red fox has a big bushy tail. Its sharp ears can hear a mouse squeak from far away."),
        ("Ladybird", ("clip", "animals/bugs/ladybug_01.svg"), "land",
         "Ladybirds are small beetles with spotted red wings. They help gardens by eating tiny insects called aphids."),
        ("Brown Bear", ("clip", M + "bears/orso_architetto_francesc_01.svg"), "land",
         "Brown bears eat berries, roots, fish and honey. They sleep through most of the winter in a den."),
        ("Little Owl", ("clip", B + "gufo_civetta_architetto__01.svg"), "land",
         "Little owls are small owls with big yellow eyes. Unlike many owls, they are often awake in the daytime."),
        ("Puffin", ("clip", B + "puffin-md.svg"), "land",
         "Puffins have colourful beaks and nest in burrows on sea cliffs. They dive under water to catch fish."),
        ("Mallard", ("clip", "unsorted/Anatra.svg"), "land",
         "The mallard is a common wild duck. The male has a shiny green head, and the female is speckled brown."),
        ("Horse", ("clip", M + "horses/cavallo_architetto_franc_01.svg"), "land",
         "Horses can sleep standing up. A baby horse, called a foal, can walk a few hours after it is born."),
        ("Tree Frog", ("clip", "animals/rana01_architetto_france_01.svg"), "land",
         "The European tree frog is bright green and climbs with sticky pads on its toes. At night the males sing loudly."),
        ("Red Deer", ("draw", "red_deer"), "land",
         "Male red deer grow large antlers every year and lose them in spring. A baby red deer is called a calf."),
    ],
}


def modes(count):
    """Grid codes rising in difficulty: two 3 x 3, three 3 x 4, three 4 x 4, then 4 x 5."""
    base = [33, 33, 34, 34, 34, 44, 44, 44]
    return (base + [45] * max(0, count - len(base)))[:count]


HINTS = {33: 3, 34: 3, 44: 4, 45: 5}


def stem(name):
    return name.replace(" ", "")
