#include "catalogue/deitycatalogue.h"

// Planet tables (indexed by PlanetIndex) and deity tables (indexed by
// DeityIndex); the last slot of each is the spare slot and stays empty.
namespace modRomanAstrology {

// The columns are laid out by hand, several short cells to a line: clang-format leaves them be.
// clang-format off
extern constexpr PlanetColumn PlanetName{{
    "Sun", "Moon", "Mercury", "Venus", "Earth", "Mars",
    "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "",
}};

extern constexpr PlanetColumn PlanetRomanName{{
    "Sol", "Luna", "Mercury", "Venus", "Terra", "Mars",
    "Jupiter", "Saturn", "Caelus", "Neptune", "Pluto / Orcus", "",
}};

// The twins' name is shown as it has always been written, Pullux; their interpretation spells
// the brother Pollux.
extern constexpr DeityColumn DeityName{{
    "Mars", "Minerva", "Venus", "Castor and Pullux", "Mercury", "Attis", "Ceres",
    "Adonis", "Vulcan", "Diana, as archer", "Pan", "Vesta", "Juno", "Neptune", "",
}};

extern constexpr DeityColumn DeityInterpretation{{
    // Mars
    "To the Romans he was Mars Pater, father of their city: by the Vestal Rhea Silvia he fathered "
    "Romulus and Remus, whom a she-wolf nursed and a woodpecker, his bird, fed. The Greeks made "
    "Ares the son of Zeus and Hera, but Ovid alone tells the Roman story,: Juno conceived him "
    "without a father, touched by a flower that Flora gave her. March, his month, opened the old "
    "year with his rites: horse races at the Equirria, the Salii dancing through the streets with "
    "the sacred shields, and the cleansing of the trumpets at the Tubilustrium, which Lydus gives "
    "to Mars and Nerio where Ovid names only a \"strong goddess\". He also watched over fields, and "
    "Cato's farmer prays to him for crops and herds. On the Campus Martius, his field, citizens "
    "drilled and voted. Those born under him inherit both uses of that field, the nerve to fight "
    "and the sense to settle by vote what need not be fought.",
    // Minerva
    "Owl, olive and loom belong to Minerva, goddess of wisdom, of crafts and of the planning side "
    "of war, whom Rome matched with the Greek Athena. Greek myth has her spring fully armed from "
    "Jupiter's head; in Rome she shared the great temple on the Capitol with Jupiter and Juno, as "
    "one of the city's three chief gods. Her festival, the Quinquatrus in March, belonged to "
    "weavers, fullers, doctors and teachers; schoolboys had a holiday and brought their teachers "
    "their fee, the minerval. Ovid tells how the weaver Arachne challenged her at the loom and "
    "ended as a spider. The weaver's contest shapes what Minerva asks of a person: skill measured "
    "against a high standard, and the patience to plan the work before the first thread is laid.",
    // Venus
    "Through her son Aeneas, who carried his father out of burning Troy, every Roman could call "
    "Venus mother: Lucretius opens his poem by hailing her as the mother of Aeneas's people. The "
    "Julian family claimed her more closely still, through Aeneas's son Iulus, and Julius Caesar "
    "gave her a temple in his new forum as Venus Genetrix. Goddess of love, beauty and desire, she "
    "was married to Vulcan, the lame smith, and loved Mars instead; Homer, and Ovid after him, "
    "describe how her husband caught the pair in a net of fine chains and called the gods to laugh. "
    "Roses, myrtle and doves were hers, and her son Cupid shot the arrows that made gods and "
    "mortals fall in love. Something of her beauty rests on those she favors, and like hers, their "
    "hearts are easier to catch than to hold.",
    // Castor and Pollux
    "Two young horsemen, Romans said, fought for Rome at Lake Regillus and then watered their "
    "horses at the spring of Juturna in the Forum, where their temple rose: so Castor and Pollux, "
    "the sons of Leda, became Roman. In Greek legend Castor, son of King Tyndareus, was a mortal "
    "tamer of horses and Pollux, son of Zeus, an immortal boxer, and both sailed with Jason on the "
    "Argo. Every July the Roman knights rode past their temple in parade, and Romans swore by them "
    "in daily speech: edepol, by Pollux, and ecastor, by Castor. When Castor was killed, Pollux "
    "would not keep his immortality alone, so the brothers share it in turns, among the gods and "
    "beneath the earth, as Ovid's Fasti has it; the Odyssey and Pindar say on alternate days. Twins "
    "who share one fate make a person who would rather share a hard road with a partner than walk "
    "an easy one alone.",
    // Mercury
    "Merchants kept the Ides of May as his feast: they dipped laurel in his spring by the Porta "
    "Capena and sprinkled themselves and their wares, asking Mercury, as Ovid tells, to wash away "
    "the year's false oaths. His name is usually traced to merx, the Latin for goods, the root "
    "that also gave English merchant and commerce, and Rome dedicated his temple near the Circus "
    "Maximus in 495 BC. Much of his story came from Hermes: the Greeks said Hermes was born in a "
    "cave on Mount Cyllene (hence Mercury the Cyllenian in Latin poetry), stole Apollo's cattle on "
    "his first day, and bought peace with the first lyre, strung on a tortoiseshell. Winged hat "
    "and sandals marked him as herald of the gods and guide of the dead. The newborn who stole "
    "cattle and talked his way free lives on in those born under him: a quick wit, a way with "
    "words, a head for business, and a knack for slipping out of trouble.",
    // Attis
    "In 204 BC, during the war with Hannibal, Rome obeyed the Sibylline books and brought from Asia "
    "Minor the sacred black stone of Cybele, the Great Mother; Attis, the Phrygian shepherd she "
    "loved, came with her cult. He swore to serve her faithfully and broke his vow for a nymph; "
    "driven mad by the goddess, he unmanned himself, and in one version he died beneath a pine, "
    "where violets sprang from his blood. The March rites of his story came later, under the "
    "emperors: worshipers carried a pine trunk wound with wool and violets through the streets, "
    "mourned on the Day of Blood and rejoiced at the Hilaria, though in the version Arnobius tells "
    "Jupiter granted only that his body should never decay, not that he should rise again. A vow "
    "broken and paid for in blood makes Attis a stern teacher, and those born under him weigh a "
    "promise long before they give it.",
    // Ceres
    "Every bowl of cereal still carries the name of Ceres, goddess of grain and of the earth that "
    "feeds it. A daughter of Saturn and Ops, she had a temple on the Aventine Hill, founded in 493 "
    "BC, where the plebeians kept their records. When Pluto carried her daughter Proserpina down "
    "to the underworld, Ceres lit torches at Etna and searched the wide earth, and while she "
    "grieved no seed would sprout. At last Jupiter ruled that the girl should spend part of each "
    "year below and part with her mother, and so the fields flower while the two are together and "
    "lie bare while they are apart. Her games, the Ludi Ceriales, ran from 12 to 19 April, and at "
    "the Cerialia on the last day foxes with burning torches tied to their backs were let loose in "
    "the Circus. Like her, those born under her search patiently and without giving up, trusting "
    "the slow turning of the seasons to bring back what is lost.",
    // Adonis
    "Born from a tree, Adonis entered the world when his mother Myrrha, changed into the myrrh tree "
    "for loving her own father, split her bark to let him out. In Ovid's telling (Metamorphoses 10) "
    "he grew so handsome that Venus, grazed by her son Cupid's arrow, fell in love with him. Venus "
    "warned Adonis to hunt only timid game, but he hunted a boar, and its tusk killed him. From his "
    "blood she raised the anemone, a red flower as short-lived as he was. Romans saw him on their "
    "walls: at Pompeii he dies in Venus's arms. Like the anemone, those born under him wear beauty "
    "and youth lightly, and they are slow to heed a warning from someone who loves them.",
    // Vulcan
    "Fire that forges and fire that destroys both belonged to Vulcan, one of Rome's oldest gods, "
    "whose shrine, the Volcanal, stood at the foot of the Capitol. On his feast, the Volcanalia of "
    "23 August, in the dry heat when the granaries were full, Romans threw small live fish into "
    "bonfires, offerings, it is thought, to keep his fire from the grain. Hephaestus, the Greek "
    "smith whom Rome matched with Vulcan, was born lame and thrown down from Olympus, and Roman "
    "poets set the forge under Etna or on the island still called Vulcano, where he made Jupiter's "
    "thunderbolts. In Virgil's Aeneid, at Venus's asking, he rises before dawn to make a shield for "
    "Aeneas and hammers the whole future of Rome into it. Patience at the anvil is his legacy to "
    "those born under him, who would rather hammer one rough thing into something that lasts than "
    "finish ten in a hurry.",
    // Diana
    "Bow in hand, with her nymphs about her, Diana ranged the forests as goddess of the hunt, of "
    "wild animals and woodland, and of the Moon, Rome's counterpart of the Greek Artemis. Daughter "
    "of Jupiter and Latona and twin of Apollo, she never married. Women in childbirth prayed to "
    "her, and the founding day of her temple on the Aventine, 13 August, was a holiday for slaves. "
    "At her grove by Lake Nemi a runaway slave served as her priest, the King of the Wood, and held "
    "office until a stronger man killed him. When the hunter Actaeon came upon her bathing, Ovid "
    "tells, she turned him into a stag, and his own hounds ran him down. A goddess who would not be "
    "seen suits those who guard a private life, most at home in open country and at no one's "
    "command.",
    // Pan
    "Goat-footed and loud, Pan kept the flocks and the wild hillsides of Arcadia. In one tradition "
    "his father was Hermes, the Romans' Mercury, and his mother the nymph Dryope. Rome matched him "
    "with its own Faunus; Livy says the Romans called him Inuus, and that Evander, an Arcadian "
    "exile, brought his rites to the Palatine, where young men ran naked in his honor at the "
    "Lupercal. Chasing the nymph Syrinx, he caught only the reeds she had turned into, and cut "
    "from them the first shepherd's pipes. His sudden shout in lonely places could scatter an "
    "army: hence the word panic. Hyginus tells that when the monster Typhon fell upon the gods in "
    "Egypt, Pan leapt into a river and became half goat, half fish, the Sea-Goat that shines as "
    "Capricorn. The reeds and the river show his way: music made from what is at hand, quick "
    "instinct, and the knack of thriving where others would give up.",
    // Vesta
    "No statue stood in her round temple in the Forum, only a flame, and Ovid explains why: Vesta "
    "is nothing but living fire. Six Vestal Virgins kept it burning day and night and renewed it "
    "each year on the first of March, the old new year; if it ever went out, Rome feared for its "
    "safety. In Roman rite Janus, god of beginnings, was invoked first and Vesta last, so that "
    "every prayer opened at the door and closed at the hearth. In June, at the Vestalia, mothers "
    "walked barefoot to her temple with offerings of food, and bakers garlanded their donkeys and "
    "millstones. A flame that must never go out asks for steady hands, and those are Vesta's mark: "
    "constancy, a sense of duty, and the daily care that holds a household together.",
    // Juno
    "Queen of the gods, wife and sister of Jupiter, Juno watched over women, marriage and "
    "childbirth, and Roman wives honored her at the Matronalia on the first of March. A daughter "
    "of Saturn, she bore Mars, Vulcan and Juventas, goddess of youth, and the month of June is "
    "usually said to carry her name, though Ovid lets rival goddesses argue for other origins. As "
    "Juno Moneta she had a temple on the Capitol beside which Rome minted its coins, which is why "
    "English still speaks of money. Her sacred geese once saved the city, honking when the Gauls "
    "climbed the Capitol by night, and in Ovid she sets the hundred eyes of her slain watchman "
    "Argus in the peacock's tail. Geese that never sleep and eyes that never close make a "
    "guardian, and those born under Juno keep that watch over every promise: faithful in "
    "partnership, alert to injustice, dignified enough to command respect.",
    // Neptune
    "Swifter than his own word, Neptune calms the storm that Juno raised against Aeneas in Virgil's "
    "Aeneid, rising from the water to rebuke the winds. Son of Saturn and brother of Jupiter and "
    "Pluto, he ruled the sea, and some think he was a god of fresh water first; Homer's Poseidon, "
    "whom Rome matched with him, shook the earth with his trident and drove a chariot of horses "
    "over the waves. His festival, the Neptunalia, fell in the heat of late July, when Romans built "
    "shelters of leafy branches; that they prayed for water then is a modern guess. His wife was "
    "Salacia, goddess of salt water, and horses and bulls were his. The eighth planet bears his "
    "name, and modern astrology gives it rule over Pisces. The god who calms a storm faster than he "
    "can speak suits anyone of strong feeling, whose moods run as wide as the sea and settle as "
    "fast.",
    "",
}};

extern constexpr DeityColumn DeityColors{{
    "Red, White",
    "Gold, Orange, Yellow",
    "Red, Pink, Silver",
    "Yellow",
    "Yellow",
    "NA",
    "Gold, Pink, Green",
    "NA",
    "NA",
    "White, Silver, Red, Green",
    "Green, Blue",
    "NA",
    "Purple, White, Royal Blue",
    "Sea Blue, Pale Green",
    "",
}};

// Some values read like slips and are shown exactly as they have always been written: Mars's
// "Gold, Ruby Diamond" here, Ceres's "Orange, Blossom, ..." among the perfumes.
extern constexpr DeityColumn DeityGemsAndMetals{{
    "Gold, Ruby Diamond",
    "Ruby, Gold, Ivory, Onyx",
    "Pearl, Silver, Sapphire, Gold",
    "Crystal, Pearl, Aquamarine, Gold, Silver",
    "Gold, Silver, Aquamarine",
    "NA",
    "Ivory, Emerald, Amber, Silver, Pearl",
    "NA",
    "NA",
    "Pearl, Silver, Moonstone, Diamond",
    "Emerald, Silver, Gold, Copper",
    "NA",
    "Diamond, Silver, Pearl, Garnet, Amber",
    "Diamond, Turquoise, Jade, Amethyst, Bloodstone",
    "",
}};

extern constexpr DeityColumn DeityPerfumes{{
    "Rosemary",
    "Cinnamon, Patchouli, Musk",
    "Musk, Vanilla, Rose",
    "Heliotrope, Lily of the Valley",
    "Lemon, Eucalyptus, Benzoin",
    "NA",
    "Orange, Blossom, Patchouli, Cinnamon",
    "NA",
    "NA",
    "Aloe, Camphor, Jasmine",
    "NA",
    "NA",
    "Jasmine, Rose, Iris",
    "Juniper, Sandalwood, Apple",
    "",
}};

extern constexpr DeityColumn DeityPlants{{
    "None",
    "Oak, Olive Tree, Geranium",
    "Rose, Apple, Ash, Laurel",
    "Fern, Nut-Bearing trees, Hazel",
    "Strawberry Tree, Crocus",
    "NA",
    "Poppies, Sunflower, Daisy",
    "NA",
    "NA",
    "Cypress, Thistle, Laurel, Hazel, Oak",
    "Pine Tree, Water Reed, Mountain Beech",
    "NA",
    "Coconut, Lily, Poppy, Iris, White Rose",
    "White Pine Tree",
    "",
}};

extern constexpr DeityColumn DeityAnimals{{
    "Vulture, Woodpecker",
    "Owl, Pigeon, Tiger",
    "Dolphin, Dove, Swan",
    "NA",
    "Tortoise, Rooster, Ram",
    "NA",
    "Cats, Dogs",
    "NA",
    "NA",
    "Deer, Elephant, Horse, Bear",
    "Goat, Tortoise",
    "NA",
    "Peacock, Eagle, Cow",
    "Horse, Bull",
    "",
}};

extern constexpr DeityColumn DeityChildren{{
    "Romulus",
    "NA",
    "Cupid",
    "NA",
    "Abderus, Pan, Hermaphroditus",
    "NA",
    "Persephone",
    "NA",
    "Caeculus",
    "None",
    "Twelve panes",
    "NA",
    "Juventas, Mars, Vulcan",
    "NA",
    "",
}};

extern constexpr DeityColumn DeitySpouse{{
    "Bellona", "NA", "Vulcan", "NA", "None", "Cybele", "Not Married",
    "NA", "NA", "None", "Aex", "NA", "Jupiter", "Salacia", "",
}};

extern constexpr DeityColumn DeityParents{{
    "Jupiter and Juno",
    "Jupiter and Juno",
    "Jupiter and Dione",
    "Leda and Zeus/Tyndareus",
    "Jupiter and Maia Maiestas",
    "Cybele",
    "Saturn and Ops",
    "Myrrha and Theias",
    "Jupiter and Juno",
    "Jupiter and Latona",
    "Hermes and Dryope",
    "NA",
    "Saturn and Rhea",
    "Saturn and Rhea",
    "",
}};

extern constexpr DeityColumn DeitySymbols{{
    "Spear", "Owl", "Rose, Scallop Shell", "Twins", "Staff, Purse", "NA", "Ear of Wheat",
    "NA", "NA", "Bow and Arrow", "Horns", "Sacred fire", "Peacock Feather", "Trident", "",
}};

extern constexpr DeityColumn DeityAppearance{{
    "A bearded warrior in helmet and armor, holding a spear and a shield",
    "A stately woman in helmet and breastplate, with spear, shield and an owl",
    "A beautiful woman rising from the sea on a scallop shell, crowned with roses",
    "Two young horsemen in egg-shaped caps, each with a star above his head",
    "A youth in a winged hat and winged sandals, holding a herald's staff and a purse",
    "A youth in a Phrygian cap and shepherd's clothes, often beside a pine tree",
    "A matron crowned with ears of wheat, holding a torch or a sheaf of grain",
    "A handsome young hunter with a spear, often shown with his hounds",
    "NA",
    "A young huntress in a short tunic with bow and quiver, a crescent moon on her brow",
    "A bearded figure with the horns, ears and legs of a goat, playing the pipes",
    "NA",
    "A majestic veiled queen with a diadem and scepter, a peacock at her side",
    "A bearded, powerful man holding a trident, in a chariot drawn by sea horses",
    "",
}};

// clang-format on

// Checked as the tables are compiled: no row left empty, no spare slot filled.
static_assert(PlanetName.isComplete());
static_assert(PlanetRomanName.isComplete());
static_assert(DeityName.isComplete());
static_assert(DeityInterpretation.isComplete());
static_assert(DeityColors.isComplete());
static_assert(DeityGemsAndMetals.isComplete());
static_assert(DeityPerfumes.isComplete());
static_assert(DeityPlants.isComplete());
static_assert(DeityAnimals.isComplete());
static_assert(DeityChildren.isComplete());
static_assert(DeitySpouse.isComplete());
static_assert(DeityParents.isComplete());
static_assert(DeitySymbols.isComplete());
static_assert(DeityAppearance.isComplete());

} // namespace modRomanAstrology
