-- The game's catalogue: the six categories and their puzzles in level order, and the
-- category of the player's own photos, which starts empty.
-- Written by tools/content/step_pictures.py from tools/content/catalogue.py; do not edit by hand.
-- Thumbnail places (ThumbPx, ThumbPy) are the top-left corners on the 480 x 800 screen.

INSERT INTO tblCategory (_id, FolderPath, ImagePath, ThumbPath, ThumbPx, ThumbPy, EngName, EngDescription, IsLock, ClearLevelNo) VALUES
  (1, 'gfx/Africa/', 'Elephant.jpg', 'Elephant_s.jpg', 0, 0, 'Africa', 'Animals of the savanna, the desert and the rainforest of Africa.', 0, 0),
  (2, 'gfx/America/', 'Bison.jpg', 'Bison_s.jpg', 0, 0, 'America', 'Animals of the forests, plains, rivers and rainforests of the Americas.', 1, 0),
  (3, 'gfx/Asia/', 'GiantPanda.jpg', 'GiantPanda_s.jpg', 0, 0, 'Asia', 'Animals of the mountains, jungles and rivers of Asia.', 1, 0),
  (4, 'gfx/Australia/', 'Kangaroo.jpg', 'Kangaroo_s.jpg', 0, 0, 'Australia', 'Animals of Australia and of the seas around it.', 1, 0),
  (5, 'gfx/Cute/', 'Puppy.jpg', 'Puppy_s.jpg', 0, 0, 'Cute', 'Baby animals and pets.', 0, 0),
  (6, 'gfx/Europe/', 'Hedgehog.jpg', 'Hedgehog_s.jpg', 0, 0, 'Europe', 'Animals of the woods, meadows, lakes and coasts of Europe.', 1, 0),
  (7, 'gfx/MyPhotos/', '', '', 0, 0, 'MyPhotos', 'Your own photos, made into puzzles.', 0, 0);

-- Africa
INSERT INTO tblPuzzle (EngName, EngDescription, ImagePath, ThumbPath, ThumbPx, ThumbPy, HintTimes, Mode, CategoryID, LevelNo) VALUES
  ('Elephant', 'The African elephant is the biggest animal that lives on land. It uses its long trunk to drink, smell and pick up food.', 'Elephant.jpg', 'Elephant_s.jpg', 36, 96, 3, 33, 1, 1),
  ('Lion', 'Lions live together in family groups called prides. A lion''s roar can be heard up to eight kilometres away.', 'Lion.jpg', 'Lion_s.jpg', 192, 96, 3, 33, 1, 2),
  ('Giraffe', 'The giraffe is the tallest animal in the world. Its long neck helps it eat leaves from the tops of trees.', 'Giraffe.jpg', 'Giraffe_s.jpg', 348, 96, 3, 34, 1, 3),
  ('Rhinoceros', 'A rhinoceros has thick skin and one or two horns on its nose. It rolls in mud to protect its skin from the sun.', 'Rhinoceros.jpg', 'Rhinoceros_s.jpg', 270, 246, 3, 34, 1, 4),
  ('Ostrich', 'The ostrich is the biggest bird in the world. It cannot fly, but it runs very fast on its long, strong legs.', 'Ostrich.jpg', 'Ostrich_s.jpg', 114, 246, 3, 34, 1, 5),
  ('Flamingo', 'Flamingos are pink because of the food they eat. They often rest standing on one leg.', 'Flamingo.jpg', 'Flamingo_s.jpg', 36, 397, 4, 44, 1, 6),
  ('Chimpanzee', 'Chimpanzees are very clever. They use sticks as tools to fish termites out of their nests.', 'Chimpanzee.jpg', 'Chimpanzee_s.jpg', 192, 397, 4, 44, 1, 7),
  ('Cheetah', 'The cheetah is the fastest animal on land. It can run about 100 kilometres an hour, but only for a short time.', 'Cheetah.jpg', 'Cheetah_s.jpg', 348, 397, 4, 44, 1, 8),
  ('Camel', 'The dromedary camel has one hump, full of fat. It can go for many days in the desert without drinking.', 'Camel.jpg', 'Camel_s.jpg', 270, 548, 5, 45, 1, 9),
  ('Baboon', 'Baboons live in big groups called troops. They spend a lot of time grooming each other''s fur.', 'Baboon.jpg', 'Baboon_s.jpg', 114, 548, 5, 45, 1, 10);

-- America
INSERT INTO tblPuzzle (EngName, EngDescription, ImagePath, ThumbPath, ThumbPx, ThumbPy, HintTimes, Mode, CategoryID, LevelNo) VALUES
  ('Bison', 'The American bison is the heaviest land animal of North America. Big herds of bison once roamed the grassy plains.', 'Bison.jpg', 'Bison_s.jpg', 36, 96, 3, 33, 2, 1),
  ('Raccoon', 'A raccoon has a mask of black fur around its eyes. It feels and holds its food with its clever front paws.', 'Raccoon.jpg', 'Raccoon_s.jpg', 192, 96, 3, 33, 2, 2),
  ('Squirrel', 'Grey squirrels bury nuts in the ground in autumn. In winter they dig many of them up again.', 'Squirrel.jpg', 'Squirrel_s.jpg', 348, 96, 3, 34, 2, 3),
  ('Bald Eagle', 'The bald eagle is not really bald: its head has white feathers. It builds huge nests at the tops of tall trees.', 'BaldEagle.jpg', 'BaldEagle_s.jpg', 270, 246, 3, 34, 2, 4),
  ('Turkey', 'Wild turkeys live in the forests of North America. They can fly short distances and sleep in trees at night.', 'Turkey.jpg', 'Turkey_s.jpg', 114, 246, 3, 34, 2, 5),
  ('Armadillo', 'An armadillo wears a shell of hard plates like armour. The three-banded armadillo can roll up into a ball.', 'Armadillo.jpg', 'Armadillo_s.jpg', 36, 397, 4, 44, 2, 6),
  ('Tree Frog', 'The red-eyed tree frog lives in the rainforest. It sleeps on leaves by day and flashes its big red eyes to startle enemies.', 'TreeFrog.jpg', 'TreeFrog_s.jpg', 192, 397, 4, 44, 2, 7),
  ('Beaver', 'Beavers cut down trees with their strong front teeth. They build dams and homes called lodges in rivers.', 'Beaver.jpg', 'Beaver_s.jpg', 348, 397, 4, 44, 2, 8),
  ('Wolf', 'Wolves live and hunt together in family groups called packs. They howl to call to each other.', 'Wolf.jpg', 'Wolf_s.jpg', 270, 548, 5, 45, 2, 9),
  ('Angelfish', 'Angelfish live in the slow rivers of the Amazon rainforest. Their flat, tall bodies help them hide among water plants.', 'Angelfish.jpg', 'Angelfish_s.jpg', 114, 548, 5, 45, 2, 10);

-- Asia
INSERT INTO tblPuzzle (EngName, EngDescription, ImagePath, ThumbPath, ThumbPx, ThumbPy, HintTimes, Mode, CategoryID, LevelNo) VALUES
  ('Giant Panda', 'Giant pandas live in the mountain forests of China. They spend most of the day eating bamboo.', 'GiantPanda.jpg', 'GiantPanda_s.jpg', 36, 96, 3, 33, 3, 1),
  ('Tiger', 'The tiger is the biggest wild cat. Every tiger has its own pattern of stripes, and tigers like to swim.', 'Tiger.jpg', 'Tiger_s.jpg', 192, 96, 3, 33, 3, 2),
  ('Goldfish', 'Goldfish were first kept as pets in China more than a thousand years ago. They come in many colours, not only gold.', 'Goldfish.jpg', 'Goldfish_s.jpg', 348, 96, 3, 34, 3, 3),
  ('Asian Elephant', 'Asian elephants have smaller ears than African elephants. They love water and spray themselves with their trunks.', 'AsianElephant.jpg', 'AsianElephant_s.jpg', 270, 246, 3, 34, 3, 4),
  ('Orangutan', 'Orangutans live in the rainforests of Borneo and Sumatra. Every night they build a new nest of leaves high in the trees.', 'Orangutan.jpg', 'Orangutan_s.jpg', 114, 246, 3, 34, 3, 5),
  ('Junglefowl', 'The red junglefowl lives in the forests of South and Southeast Asia. Farm chickens come from this wild bird.', 'Junglefowl.jpg', 'Junglefowl_s.jpg', 36, 397, 4, 44, 3, 6),
  ('Bactrian Camel', 'The Bactrian camel has two humps. Its thick coat keeps it warm in the cold deserts of Central Asia.', 'BactrianCamel.jpg', 'BactrianCamel_s.jpg', 192, 397, 4, 44, 3, 7),
  ('Macaque', 'Macaques are monkeys that live in many parts of Asia. Some of them bathe in warm springs in snowy Japan.', 'Macaque.jpg', 'Macaque_s.jpg', 348, 397, 4, 44, 3, 8),
  ('Clown Loach', 'The clown loach is a striped fish from the rivers of Indonesia. It sometimes rests lying on its side.', 'ClownLoach.jpg', 'ClownLoach_s.jpg', 270, 548, 5, 45, 3, 9),
  ('Gourami', 'Gouramis are fish from Southeast Asia. They can gulp air at the surface, so they live well in still, warm water.', 'Gourami.jpg', 'Gourami_s.jpg', 114, 548, 5, 45, 3, 10);

-- Australia
INSERT INTO tblPuzzle (EngName, EngDescription, ImagePath, ThumbPath, ThumbPx, ThumbPy, HintTimes, Mode, CategoryID, LevelNo) VALUES
  ('Kangaroo', 'Kangaroos hop on their strong back legs and use their tail for balance. A baby kangaroo, called a joey, lives in its mother''s pouch.', 'Kangaroo.jpg', 'Kangaroo_s.jpg', 36, 96, 3, 33, 4, 1),
  ('Koala', 'Koalas live in eucalyptus trees and eat their leaves. They sleep for up to twenty hours a day.', 'Koala.jpg', 'Koala_s.jpg', 192, 96, 3, 33, 4, 2),
  ('Clownfish', 'Clownfish live among the stinging arms of sea anemones, which keep them safe. A slimy coat protects them from the stings.', 'Clownfish.jpg', 'Clownfish_s.jpg', 348, 96, 3, 34, 4, 3),
  ('Platypus', 'The platypus has a bill like a duck and lays eggs, yet it is a mammal. Under water it closes its eyes and finds food with its bill.', 'Platypus.jpg', 'Platypus_s.jpg', 270, 246, 3, 34, 4, 4),
  ('Dolphin', 'Dolphins are playful and very clever. They talk to each other with clicks and whistles.', 'Dolphin.jpg', 'Dolphin_s.jpg', 114, 246, 3, 34, 4, 5),
  ('Echidna', 'The echidna is covered in spines and eats ants with its long, sticky tongue. Like the platypus, it lays eggs.', 'Echidna.jpg', 'Echidna_s.jpg', 36, 397, 4, 44, 4, 6),
  ('Sea Turtle', 'Green sea turtles swim in the warm seas around Australia. The mothers come to the beach to lay their eggs in the sand.', 'SeaTurtle.jpg', 'SeaTurtle_s.jpg', 192, 397, 4, 44, 4, 7),
  ('Seahorse', 'A seahorse holds on to sea plants with its curly tail. The father carries the eggs in a pouch until they hatch.', 'Seahorse.jpg', 'Seahorse_s.jpg', 348, 397, 4, 44, 4, 8),
  ('Sea Lion', 'Australian sea lions live on the beaches of southern Australia. They walk on land with their big flippers and swim with them too.', 'SeaLion.jpg', 'SeaLion_s.jpg', 270, 548, 5, 45, 4, 9),
  ('Blue Whale', 'The blue whale is the biggest animal that has ever lived. It eats tiny shrimp-like animals called krill.', 'BlueWhale.jpg', 'BlueWhale_s.jpg', 114, 548, 5, 45, 4, 10);

-- Cute
INSERT INTO tblPuzzle (EngName, EngDescription, ImagePath, ThumbPath, ThumbPx, ThumbPy, HintTimes, Mode, CategoryID, LevelNo) VALUES
  ('Puppy', 'Puppies are baby dogs. They are born with their eyes closed and open them when they are about two weeks old.', 'Puppy.jpg', 'Puppy_s.jpg', 36, 96, 3, 33, 5, 1),
  ('Kitten', 'Kittens are baby cats. They purr when they are happy, and they sleep for most of the day.', 'Kitten.jpg', 'Kitten_s.jpg', 192, 96, 3, 33, 5, 2),
  ('Chick', 'A chick hatches from its egg after about three weeks. It peeps to talk to its mother hen.', 'Chick.jpg', 'Chick_s.jpg', 348, 96, 3, 34, 5, 3),
  ('Bunny', 'A baby rabbit is called a kit. Rabbits can turn their long ears to listen for sounds all around them.', 'Bunny.jpg', 'Bunny_s.jpg', 270, 246, 3, 34, 5, 4),
  ('Piglet', 'Piglets are baby pigs. Pigs are very clever, and they roll in mud to keep cool.', 'Piglet.jpg', 'Piglet_s.jpg', 114, 246, 3, 34, 5, 5),
  ('Duckling', 'Ducklings can swim on the day they hatch. They follow their mother everywhere in a line.', 'Duckling.jpg', 'Duckling_s.jpg', 36, 397, 4, 44, 5, 6),
  ('Lamb', 'A lamb is a baby sheep. Each lamb knows its mother''s voice among all the others in the flock.', 'Lamb.jpg', 'Lamb_s.jpg', 192, 397, 4, 44, 5, 7),
  ('Calf', 'A calf is a baby cow. A calf can stand up and walk within an hour of being born.', 'Calf.jpg', 'Calf_s.jpg', 348, 397, 4, 44, 5, 8),
  ('Goat Kid', 'A baby goat is called a kid. Kids love to jump and climb, even on rocks and logs.', 'GoatKid.jpg', 'GoatKid_s.jpg', 270, 548, 5, 45, 5, 9),
  ('Hamster', 'Hamsters carry food in their stretchy cheek pouches. They are most awake in the evening and at night.', 'Hamster.jpg', 'Hamster_s.jpg', 114, 548, 5, 45, 5, 10);

-- Europe
INSERT INTO tblPuzzle (EngName, EngDescription, ImagePath, ThumbPath, ThumbPx, ThumbPy, HintTimes, Mode, CategoryID, LevelNo) VALUES
  ('Hedgehog', 'When a hedgehog is scared, it rolls up into a prickly ball. It comes out at night to look for beetles and worms.', 'Hedgehog.jpg', 'Hedgehog_s.jpg', 36, 96, 3, 33, 6, 1),
  ('Red Fox', 'The red fox has a big bushy tail. Its sharp ears can hear a mouse squeak from far away.', 'RedFox.jpg', 'RedFox_s.jpg', 192, 96, 3, 33, 6, 2),
  ('Ladybird', 'Ladybirds are small beetles with spotted red wings. They help gardens by eating tiny insects called aphids.', 'Ladybird.jpg', 'Ladybird_s.jpg', 348, 96, 3, 34, 6, 3),
  ('Brown Bear', 'Brown bears eat berries, roots, fish and honey. They sleep through most of the winter in a den.', 'BrownBear.jpg', 'BrownBear_s.jpg', 270, 246, 3, 34, 6, 4),
  ('Little Owl', 'Little owls are small owls with big yellow eyes. Unlike many owls, they are often awake in the daytime.', 'LittleOwl.jpg', 'LittleOwl_s.jpg', 114, 246, 3, 34, 6, 5),
  ('Puffin', 'Puffins have colourful beaks and nest in burrows on sea cliffs. They dive under water to catch fish.', 'Puffin.jpg', 'Puffin_s.jpg', 36, 397, 4, 44, 6, 6),
  ('Mallard', 'The mallard is a common wild duck. The male has a shiny green head, and the female is speckled brown.', 'Mallard.jpg', 'Mallard_s.jpg', 192, 397, 4, 44, 6, 7),
  ('Horse', 'Horses can sleep standing up. A baby horse, called a foal, can walk a few hours after it is born.', 'Horse.jpg', 'Horse_s.jpg', 348, 397, 4, 44, 6, 8),
  ('Tree Frog', 'The European tree frog is bright green and climbs with sticky pads on its toes. At night the males sing loudly.', 'TreeFrog.jpg', 'TreeFrog_s.jpg', 270, 548, 5, 45, 6, 9),
  ('Red Deer', 'Male red deer grow large antlers every year and lose them in spring. A baby red deer is called a calf.', 'RedDeer.jpg', 'RedDeer_s.jpg', 114, 548, 5, 45, 6, 10);
