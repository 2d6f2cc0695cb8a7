#include "catalogue/catalogue.h"

// Planet tables (indexed by PlanetIndex) and deity tables (indexed by
// DeityIndex); the last slot of each is the spare slot and stays empty.
namespace modRomanAstrology {

extern constexpr PlanetColumn PlanetName{{
    "Sun", "Moon", "Mercury", "Venus", "Earth", "Mars",
    "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "",
}};

extern constexpr PlanetColumn PlanetRomanName{{
    "Sol", "Luna", "Mercury", "Venus", "Terra", "Mars",
    "Jupiter", "Saturn", "Caelus", "Neptune", "Pluto / Orcus", "",
}};

extern constexpr DeityColumn DeityName{{
    "Mars", "Minerva", "Venus", "Castor and Pullux", "Mercury", "Attis", "Ceres",
    "Adonis", "Vulcan", "Diana, as archer", "Pan", "Vesta", "Juno", "Neptune", "",
}};

extern constexpr DeityColumn DeityInterpretation{{
    // Mars
    "Mars was, after Jupiter, the god the Roman army honored most, and the Romans called "
    "themselves his children: by the Vestal Rhea Silvia he fathered Romulus and Remus, the twins "
    "the she-wolf nursed. The son of Jupiter and Juno, he began as a guardian of fields and "
    "boundaries, and March, his month, opened the old Roman year with rites for soldiers and "
    "farmers alike. His priests, the Salii, danced through the city with sacred shields, and the "
    "Campus Martius, the Field of Mars, was where citizens drilled and voted. Bellona, goddess of "
    "war, was paired with him. In character Mars means drive: the courage to act, the stamina to "
    "keep going and the nerve to defend what matters. Left unruled, the same fire becomes a short "
    "temper, so those who share his spirit do best when discipline holds the reins.",
    // Minerva
    "Minerva, goddess of wisdom, crafts and strategy, was the Roman counterpart of Athena, and "
    "Rome borrowed the Greek tale of her birth: she sprang fully armed from the head of Jupiter. "
    "With Jupiter and Juno she shared the great temple on the Capitoline Hill, and her festival, "
    "the Quinquatria in March, was a holiday for schoolchildren, weavers, doctors and artisans, "
    "who paid their teachers' fees then. The owl that watches by night became her emblem and, "
    "through her, the emblem of learning. She favors the planner over the brawler. Someone "
    "touched by Minerva thinks before striking, works skillfully with hand and mind, and defends "
    "what matters with a better plan rather than a bigger fist.",
    // Venus
    "Venus, goddess of love, beauty and desire, was for the Romans also a mother: through her son "
    "Aeneas, who carried his father out of burning Troy, the Julian family and so all Rome "
    "claimed descent from her. Married to Vulcan, the lame smith of the gods, she loved Mars "
    "instead, and poets Greek and Roman told how her husband caught the pair in a net of fine "
    "chains. Her son Cupid shot the arrows that made gods and mortals fall in love, and roses, "
    "myrtle and doves were sacred to her. Julius Caesar built her a temple as Venus Genetrix, "
    "mother of his line. She governs attraction and the pleasure of beautiful things; where she "
    "is strong in a person there is charm, taste and a talent for making others feel welcome, "
    "along with a weakness for indulgence.",
    // Castor and Pollux
    "Castor and Pollux were the twin sons of Leda. The Greeks, who called them the Dioscuri, said "
    "Castor was the mortal son of King Tyndareus and a tamer of horses, Pollux the immortal son "
    "of Zeus and a champion boxer, and that both sailed with Jason on the Argo. Rome adopted them "
    "early: two young horsemen were said to have fought for the Romans at Lake Regillus and then "
    "watered their horses at the spring of Juturna in the Forum, where their temple was built. "
    "When Castor was killed, Pollux would not keep immortality without him, so the brothers share "
    "it, spending alternate days among the gods and beneath the earth, and shine together as the "
    "stars of Gemini. Sailors took the fire on their masts as a sign of the twins' protection. "
    "The pair stand for brotherhood and the two sides of one nature: adaptability, a talent for "
    "partnership and devotion to the friend at one's side.",
    // Mercury
    "Mercury, son of Jupiter and Maia, was the Roman god of trade, travel, messages and luck. His "
    "name is usually traced to merx, the Latin for goods, the root that also gave English "
    "merchant and commerce. Rome dedicated his temple near the Circus Maximus in 495 BC, and on "
    "his feast day in May merchants sprinkled themselves and their wares with water from his "
    "spring to wash away the year's dishonesties. Much of his story came from the Greek Hermes: "
    "the Greeks said Hermes was born in a cave on Mount Cyllene, stole Apollo's cattle on the day "
    "he was born, and bought peace with the first lyre, strung on a tortoise shell. Mercury "
    "himself wore a winged hat and winged sandals, carried the herald's staff and guided the dead "
    "below. In a personality he is the quick mind: wit, a gift for words, a head for business and "
    "a restless curiosity, with a trickster's talent for slipping out of trouble.",
    // Attis
    "Attis was a shepherd of Phrygia loved by Cybele, the Great Mother, whose sacred black stone "
    "Rome brought from Asia Minor in 204 BC, during the war with Hannibal, on the advice of the "
    "Sibylline books. He swore to be faithful to her and broke his vow; driven mad by the "
    "goddess, he died beneath a pine tree, and violets sprang from his blood. Each March her "
    "worshippers carried a pine trunk wrapped in wool and violets through the streets, mourned "
    "Attis on the Day of Blood and celebrated his return at the Hilaria, a festival of joy. For "
    "the Romans his story told of grief and renewal. In character Attis means devotion that costs "
    "something, sincerity in love and the strength to rise again after loss.",
    // Ceres
    "Ceres was the Roman goddess of grain, farming and the fertile earth, and her name survives "
    "in every bowl of cereal. A daughter of Saturn and Ops, she taught people to plow, sow and "
    "reap, and her temple on the Aventine Hill, founded in 493 BC, belonged to the plebeians, the "
    "common people, who kept their records there. When Pluto carried her daughter Proserpina, the "
    "Greeks' Persephone, down to the underworld, Ceres searched the whole earth by torchlight, "
    "and while she grieved no seed sprouted. At last Jupiter ruled that the girl should spend "
    "part of each year below and part with her mother, and so the seasons turn: fields flower "
    "while the two are together and lie bare while they are apart. Her festival, the Cerealia, "
    "filled April with games. Ceres means nurture and patience in a person: a practical, "
    "hardworking nature, devotion to family and respect for the slow cycles of growth.",
    // Adonis
    "A boar killed Adonis, the hunter Venus loved; from his blood she raised the anemone. He is "
    "beauty that cannot last.",
    // Vulcan
    "Vulcan was the Roman god of fire, both the fire of the forge and the fire that destroys, and "
    "one of Rome's oldest gods, with a shrine, the Volcanal, at the foot of the Capitol. The "
    "Greeks said of their Hephaestus, whom the Romans took for Vulcan, that he was born lame and "
    "thrown from Olympus, and later writers set Vulcan's smithy under Mount Etna, where he forged "
    "Jupiter's thunderbolts and the armor of heroes. His festival, the Volcanalia, came on 23 "
    "August, in the dry heat of summer, when Romans threw small fish into bonfires so that the "
    "god would spare their granaries and homes. His son Caeculus, founder of Praeneste, was found "
    "as a baby beside a hearth fire. Vulcan stands for skill and the patient work of the "
    "craftsman; in character he brings the strength to take something rough and hammer it into "
    "use.",
    // Diana
    "Diana was the Roman goddess of the hunt, of wild animals and woodland, and of the Moon, the "
    "counterpart of the Greek Artemis. Daughter of Jupiter and Latona and twin sister of Apollo, "
    "she never married and ranged the forests with her nymphs, bow in hand. Women prayed to her "
    "in childbirth, and the founding day of her temple on the Aventine, 13 August, was a holiday "
    "for slaves. At her grove by Lake Nemi a runaway slave served as her priest, the King of the "
    "Wood, and held office until a stronger man killed him. As Luna and as Trivia she ruled the "
    "night and the crossroads. Independence is her gift: a person marked by Diana loves open "
    "country, aims straight at a goal and needs no one's leave to go after it.",
    // Pan
    "Pan, the goat-footed god of shepherds, flocks and wild hillsides, came to Rome from the "
    "Greeks, who said he was born in Arcadia; his father was Mercury, his mother the nymph "
    "Dryope, and the Romans matched him with their own Faunus. Chasing the nymph Syrinx to a "
    "riverbank, he caught only the reeds she had turned into, and from them he cut the first "
    "shepherd's pipes. His sudden shout in lonely places could scatter an army, which is where "
    "the word panic comes from. One late story says that when the monster Typhon attacked the "
    "gods, Pan leapt into the Nile and turned half goat, half fish, the Sea-Goat that now shines "
    "as Capricorn. In a personality Pan is instinct and earthy good humor: a love of freedom, a "
    "talent for music and the knack of thriving in rough country where others would give up.",
    // Vesta
    "Vesta was the Roman goddess of the hearth, and her fire was the heart of the city. It burned "
    "day and night in her small round temple in the Forum, tended by six Vestal Virgins, and was "
    "renewed each year on the first of March, the old new year; if it ever went out, Rome feared "
    "for its safety. No statue stood in her temple, only the flame. In Roman rite Janus, god of "
    "beginnings, was invoked first and Vesta last, so that every prayer opened at the door and "
    "closed at the hearth. In June, at the Vestalia, mothers walked barefoot to her temple with "
    "offerings of food, and bakers garlanded their donkeys and millstones. She is the keeper of "
    "constancy: steady devotion, a sense of duty and the quiet care that holds a household "
    "together.",
    // Juno
    "Juno was queen of the Roman gods, wife and sister of Jupiter and the protector of women, "
    "marriage and childbirth. A daughter of Saturn, she bore Mars, Vulcan and Juventas, goddess "
    "of youth, and the month of June carries her name. As Juno Moneta she had a temple on the "
    "Capitol beside which Rome minted its coins, which is why English still speaks of money. Her "
    "sacred geese once saved the city, honking when the Gauls climbed the Capitol by night. Ovid "
    "tells how she set the hundred eyes of her slain watchman Argus in the peacock's tail. She "
    "stands for commitment and dignity; in a person's character she gives a strong sense of "
    "justice, faithfulness in partnership and a regal bearing that commands respect.",
    // Neptune
    "Neptune was the Roman god of the sea and of fresh water, brother of Jupiter and Pluto and, "
    "like them, a son of Saturn. The Greeks told of their Poseidon, whom the Romans matched with "
    "Neptune, that he received the oceans when the world was divided, shook the earth with his "
    "trident and drove a chariot of horses over the waves. Neptune's own festival, the "
    "Neptunalia, came in the drought of late July, when Romans built shelters of branches and "
    "prayed for water. His wife was Salacia, goddess of salt water, and horses and bulls were his "
    "animals. The eighth planet bears his name, and modern astrology gives it rule over Pisces. "
    "Imagination and feeling are his realm in a person: sensitivity, compassion and moods as "
    "changeable as the sea.",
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
    "A bearded warrior in helmet and armour, holding a spear and a shield",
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
    "A majestic veiled queen with a diadem and sceptre, a peacock at her side",
    "A bearded, powerful man holding a trident, in a chariot drawn by sea horses",
    "",
}};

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
