#include "catalogue.h"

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
    "Mars was the Roman god of war and, after Jupiter, the most honoured god of the Roman "
    "army. The son of Jupiter and Juno, he was also the father of Romulus and Remus, which "
    "made him the divine ancestor of the Roman people. A guardian of fields and farmland as "
    "well, he gave his name to March, the month that opened the old Roman year. Mars stands "
    "for courage, vigour, ambition and the will to fight for what is right. In a person's "
    "character he brings drive, decisiveness and physical energy, but also a hot temper that "
    "must be ruled by discipline.",
    // Minerva
    "Minerva was the Roman goddess of wisdom, crafts, strategy and the arts, the counterpart "
    "of the Greek Athena. According to legend she sprang fully armed from the head of Jupiter, "
    "and with Jupiter and Juno she was worshipped in the great temple on the Capitoline Hill. "
    "Weavers, teachers, doctors and craftsmen all looked to her for skill, and her sacred owl "
    "became a lasting symbol of learning. Minerva stands for intelligence, careful planning "
    "and the courage to defend what one values. In a person's character she gives clear "
    "judgement, skill of hand and mind, and a calm strength that prefers wise strategy to "
    "blind force.",
    // Venus
    "Venus was the Roman goddess of love, beauty, desire and fertility, honoured as the mother "
    "of the Roman people through her son Aeneas. Married to Vulcan, the lame smith of the "
    "gods, she loved Mars, and her son Cupid carried the arrows that made gods and mortals "
    "fall in love. Roses, myrtle and the doves that drew her chariot were sacred to her. Venus "
    "stands for attraction, harmony, pleasure and the power of affection to unite people. In a "
    "person's character she brings charm, a love of beauty and the arts, warmth towards others "
    "and a gift for making life pleasant, along with a leaning towards indulgence.",
    // Castor and Pollux
    "Castor and Pollux were the twin sons of Leda: Castor, the mortal son of King Tyndareus, "
    "was a famous tamer of horses, and Pollux, the immortal son of Jupiter, was a champion "
    "boxer. They sailed with Jason on the Argo and became protectors of sailors and horsemen. "
    "The Romans believed the twins had fought for them at the Battle of Lake Regillus and "
    "built them a temple in the Forum. When Castor was killed, Pollux begged to share his "
    "immortality with his brother, so the two spend alternate days among the gods and in the "
    "underworld, and shine together in the sky as the constellation Gemini. They stand for "
    "brotherhood, loyalty and the two sides of one nature. In a person's character they bring "
    "adaptability, a talent for partnership and devotion to friends.",
    // Mercury
    "Mercury was the Roman god of messengers, trade, travel, eloquence and luck, the "
    "counterpart of the Greek Hermes. The son of Jupiter and the nymph Maia, he was born in a "
    "cave and on his first day stole the cattle of Apollo and made the first lyre from a "
    "tortoiseshell, which he gave Apollo to make peace. Wearing a winged hat and winged "
    "sandals and carrying his herald's staff, he bore the messages of the gods between heaven "
    "and earth, and he guided the souls of the dead to the underworld. Merchants honoured him "
    "at his temple by the Circus Maximus, and his name lives on in the words merchant and "
    "commerce. Mercury stands for quick wit, communication, cleverness and the exchange of "
    "ideas. In a person's character he brings a lively, inventive mind, a gift for words, "
    "skill in business and a restless curiosity, along with a cunning streak and a talent for "
    "talking oneself out of trouble.",
    // Attis
    "Attis was a young shepherd of Phrygia loved by Cybele, the Great Mother of the gods, "
    "whose worship was brought to Rome in 204 BC. Driven mad when he broke his vow of "
    "faithfulness to her, he died beneath a pine tree, and violets sprang from his blood; "
    "Cybele mourned him, and his death and return were celebrated each spring in March. Attis "
    "stands for devotion, sacrifice and the renewal of life after loss. In a person's "
    "character he brings sincerity, deep loyalty and the strength to begin again.",
    // Ceres
    "Ceres was the Roman goddess of agriculture, grain, fertility and motherly love, the "
    "counterpart of the Greek Demeter. A daughter of Saturn and Ops, she taught people to "
    "plough, sow and harvest, and our word cereal comes from her name. When her daughter "
    "Proserpina, the Greek Persephone, was carried off by Pluto to the underworld, Ceres "
    "searched the earth with torches, and in her grief nothing grew. Jupiter at last ruled "
    "that the girl should spend part of each year with her mother and part with her husband, "
    "and so the seasons began: the fields bloom when mother and daughter are together and lie "
    "bare while they are apart. Her feast, the Cerealia, fell in April. Ceres stands for "
    "nurture, abundance, patience and the bond between parent and child. In a person's "
    "character she brings a caring, practical, hard-working nature, loyalty to family and "
    "respect for the natural cycles of life.",
    // Adonis
    "Adonis was a beautiful young hunter loved by Venus; he stands for beauty, youth and the "
    "renewal of life.",
    // Vulcan
    "Vulcan was the Roman god of fire, volcanoes, metalworking and the forge, the counterpart "
    "of the Greek Hephaestus. The son of Jupiter and Juno, he was lame, and legend says he was "
    "thrown down from Olympus; he made his workshop beneath Mount Etna, where he forged the "
    "thunderbolts of Jupiter and the armour of heroes. He was married to Venus, and his "
    "festival, the Volcanalia, was held in August to protect Rome from fire. Vulcan stands for "
    "craftsmanship, creative power and the transforming force of fire. In a person's character "
    "he brings skill, patience, hard work and the strength to turn difficulty into something "
    "useful and beautiful.",
    // Diana
    "Diana was the Roman goddess of the hunt, the moon, wild animals and woodland, the "
    "counterpart of the Greek Artemis. The daughter of Jupiter and Latona and twin sister of "
    "Apollo, she chose never to marry and roamed the forests with her nymphs, armed with a bow "
    "and arrows. She protected women in childbirth and was worshipped at her grove by Lake "
    "Nemi and in her temple on the Aventine Hill. Diana stands for independence, freedom, "
    "purity and harmony with nature. In a person's character she brings a love of the outdoors "
    "and of adventure, a sure aim at her goals and a strong, self-reliant spirit.",
    // Pan
    "Pan was the god of shepherds, flocks, wild places and rustic music, half man and half "
    "goat. The son of Hermes, he roamed the hills of Arcadia playing the pipes he made from "
    "the reeds into which the nymph Syrinx had been changed, and the Romans linked him with "
    "their own Faunus. His sudden shout could fill travellers with terror, which gave us the "
    "word panic. In one story he leapt into the Nile to escape the monster Typhon and became "
    "half goat, half fish, the sea-goat that shines in the sky as Capricorn. Pan stands for "
    "nature, instinct, fertility and the joy of simple pleasures. In a person's character he "
    "brings earthy good humour, resourcefulness, a love of freedom and the ability to thrive "
    "in hard places.",
    // Vesta
    "Vesta was the Roman goddess of the hearth, the home and the family. Her sacred fire "
    "burned day and night in her round temple in the Forum, tended by the Vestal Virgins, for "
    "the Romans believed that their city would be safe as long as the flame never went out. "
    "She was honoured first at every sacrifice and at every family meal. Vesta stands for "
    "home, purity, duty and constancy. In a person's character she brings steady devotion, a "
    "sense of responsibility and the quiet warmth that holds a household together.",
    // Juno
    "Juno was the queen of the Roman gods, wife and sister of Jupiter, and the protector of "
    "women, marriage and childbirth. A daughter of Saturn, she was the mother of Mars, Vulcan "
    "and Juventas, the goddess of youth. The month of June is named after her, and her sacred "
    "geese saved Rome by raising the alarm when the Gauls attacked the Capitol by night. The "
    "peacock was her bird, its tail said to hold the hundred eyes of her watchman Argus. Juno "
    "stands for loyalty, dignity, commitment and the protection of the family. In a person's "
    "character she brings a strong sense of justice, faithfulness in partnership and a proud, "
    "regal bearing.",
    // Neptune
    "Neptune was the Roman god of the sea, of fresh water and of earthquakes, the counterpart "
    "of the Greek Poseidon. A son of Saturn and brother of Jupiter and Pluto, he received the "
    "oceans as his kingdom when the world was divided, and he rode the waves in a chariot "
    "drawn by horses, holding a trident with which he could raise storms or calm the waters. "
    "His wife was Salacia, goddess of salt water. He was also the god of horses, and his "
    "festival, the Neptunalia, was held in the heat of July. Neptune stands for emotion, "
    "intuition, imagination and the mysterious depths of the mind. In a person's character he "
    "brings sensitivity, creativity and compassion, along with moods as changeable as the sea.",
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

extern constexpr std::array<std::string_view, DeityCount> DeityPictureKey{
    "mars", "minerva", "venus", "castorandpullux", "mercury", "attis", "ceres",
    "adonis", "vulcan", "diana", "pan", "vesta", "juno", "neptune",
};

} // namespace modRomanAstrology
