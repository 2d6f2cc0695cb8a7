/*
 * Keeps every attribute of the twelve signs as a SignColumn of strings, one column per attribute,
 * with the sign order Aries to Pisces fixed by cell position, so a given row means the same sign
 * in every column. Each column is defined constexpr here while the header declares it only as
 * extern const, which lets the static_asserts below check every column's shape as this file
 * compiles. The deity column is stored as text and is also read at compile time: first checked by
 * everyDeityListReads, then parsed into the signDeities array, which deitiesOfSign indexes by
 * rowOf. A new column is checked only if it is given its own isComplete assert.
 */
#include "catalogue/signcatalogue.h"

// One table per attribute, indexed by SignIndex; the last slot of each is the
// spare slot and stays empty.
namespace modRomanAstrology {

// The columns are laid out by hand, several short cells to a line: clang-format leaves them be.
// clang-format off
extern constexpr SignColumn SignName{{
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces", "",
}};

// The elements run Fire, Earth, Air, Water and then start again, so the fifth cell, Leo, is Fire
// like Aries, and every fourth sign shares an element.
extern constexpr SignColumn SignElement{{
    "Fire", "Earth", "Air", "Water", "Fire", "Earth",
    "Air", "Water", "Fire", "Earth", "Air", "Water", "",
}};

// Mercury and Venus each rule two signs (Gemini and Virgo, Taurus and Libra), so a planet alone
// does not identify a sign. Scorpio, Aquarius and Pisces carry the modern rulers, the same ones
// their trait texts below describe as the modern assignment.
extern constexpr SignColumn SignRulingPlanet{{
    "Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury",
    "Venus", "Pluto", "Jupiter", "Saturn", "Uranus", "Neptune", "",
}};

// Each cell is one literal split into adjacent pieces that the compiler joins, and the sign
// comments are labels for the reader only. A missing comma between two signs' texts would join
// them into one cell, move every later cell up a row and leave Pisces's row holding the trailing
// empty string, the case the isComplete check below rejects.
extern constexpr SignColumn SignPositiveTraits{{
    // Aries
    "First into the cold water, first to speak up, first to try the door that everyone else "
    "assumes is locked: that is how you meet the world. The Ram of spring charges because standing "
    "still feels like wasting daylight, and your courage is the plain, practical kind that gets a "
    "stalled project moving again by lunchtime. Your sign opens the zodiac as March, the month of "
    "Mars, opened the old Roman year, and Mars, your sign's planet, lends you stamina and a "
    "fighter's honesty; people always know where they stand with you, and they come to value it. "
    "You lose a contest without sulking, shake hands, and start training for the rematch. Setbacks "
    "bounce off you faster than off almost anyone, and your enthusiasm has a way of spreading "
    "until a whole room is on its feet.",
    // Taurus
    "Put you in a garden, a kitchen or a workshop with time to do things properly, and something "
    "good will grow there. Patience is your strength, not your weakness: you build slowly, with "
    "your own hands, and what you build stays standing. Venus rules your sign, and she shows in "
    "your pleasure in good bread, clean linen, music played well and a view of green hills. Ovid "
    "says the Bull in your stars may be Jupiter in disguise, who let Europa climb on his back and "
    "then carried her off across the sea, or else Io, changed into a heifer; either way you have "
    "the same broad back, and you carry a heavy load a long way without complaint. Friends count on "
    "your word because you have never once broken it. Under pressure you are the calm one, the "
    "fixed point the rest of the family can steer by, and your affection, slow to start, is as "
    "solid as the earth of your element.",
    // Gemini
    "Curiosity keeps you young. Hand you a newspaper, a stranger on a train or a broken radio, and "
    "within minutes you have questions, a theory and probably a joke. Mercury, quickest of the "
    "gods, governs your sign, and you share his talent for carrying a message so that it lands: "
    "you explain, translate, persuade and entertain, often in the same conversation. The poet "
    "Manilius called your Twins handsome and put them in Apollo's care, and you have something of "
    "that god's ear for a tune and a phrase. You thrive on variety, and you pick up a new skill, "
    "language or dance step faster than your friends think fair. People leave your company feeling "
    "cleverer than when they arrived, because you share what you know as freely as you gather it.",
    // Cancer
    "Home, for you, is less a place than a promise: a lamp left on, a meal kept warm, a drawer full "
    "of old letters. Like the Crab of your sign you carry a shell, and inside it is a tenderness "
    "that few people are allowed to see all at once. The Moon rules you, and its tides run through "
    "your moods and your memory; you remember birthdays, the names of children, what a friend said "
    "ten years ago on a bad night. At meals a Roman family set aside a share for its Lares, the "
    "gods of the house, and you keep the same small daily rites of home. Threaten someone you love "
    "and the shy Crab turns formidable, holding on with a grip that does not let go until the "
    "danger has passed.",
    // Leo
    "Sunlight suits you, and you return it. The Sun itself rules your sign, and like the Lion that "
    "stands for it you were made to be seen: you walk into a room as if someone had just raised the "
    "curtain, and somehow the room is glad of it. The poet Manilius gave your Lion to Jupiter with "
    "the Mother of the gods, whose chariot is drawn by lions. Greek star lore made it the lion of "
    "Nemea, whose hide no blade could pierce, and doubt glances off you much the same way. Yours is "
    "a big, open-handed heart. You throw the party, pay for the round, remember the child left out "
    "of the game and bring her in. Creative work comes easily to you, because you love to make "
    "something splendid and then share it. You lead by example and by encouragement, and people "
    "follow because you make them feel braver than they are. Your word, once given, is a matter of "
    "honor, and you keep it even at a cost to yourself. When real trouble comes, the showman steps "
    "aside and the Lion stands in the gateway, dignified and unafraid.",
    // Virgo
    "Details that others miss are the first thing you see: the typo in the contract, the loose "
    "thread, the step in the recipe that cannot work. Mercury rules your sign as he rules Gemini, "
    "but in you his quickness turns toward analysis and craft. You are modest about your skills "
    "and exacting in their use. Help from you arrives as a deed rather than a speech, a mended "
    "hinge or a newly sorted file. Colleagues bring you the report that has to be right the first "
    "time, and friends bring you the tangle they cannot sort out alone. The Maiden of your sign "
    "holds the star Spica, Latin for an ear of wheat, and you gather your own harvest as "
    "carefully, wasting none of it.",
    // Libra
    "Balance is your instinct. Set two quarreling friends at your table and before dessert they "
    "are laughing at the same joke, because you hear what each of them meant and find the words "
    "that let both keep their pride. Venus rules your sign, which is why you care how things look "
    "and sound: a well-set table, a kind letter, a room in which the colors agree. Babylonian "
    "astronomers already saw a balance in these stars, though the Greeks long called them the "
    "Scorpion's Claws; in Roman times the Scales came into their own as the emblem of justice, and "
    "you take fairness as seriously, weighing a question from every side before you speak. "
    "Partnership brings out your best; you are a thoughtful companion who gives as much as you "
    "receive, and any team you join works more smoothly for your easy courtesy and good humor.",
    // Scorpio
    "Very little gets past you. In a conversation you read what is left unsaid, and in a crisis "
    "you stay calm while others panic, because you have already considered the worst and planned "
    "for it. Pluto, the lord of the underworld whom modern astrology gives your sign (older "
    "astrologers gave it to Mars), suits you: you know how to lose something, grieve for it and "
    "come back changed and stronger. Commit to a person or a cause and you commit entirely. You "
    "keep secrets as a vault keeps gold, and friends who have trusted you with theirs never regret "
    "it. Your focus is formidable, your nerve steady, and the quiet authority you carry makes "
    "people listen before you have raised your voice.",
    // Sagittarius
    "Somewhere over the next hill there is a city you have not seen, a book you have not read, an "
    "argument you have not yet won, and you intend to get to all of them. The Archer of your sign "
    "aims far, and Jupiter, the big-hearted king of the gods, rules you and lends you his "
    "optimism; English still calls a cheerful person jovial, born under Jove. You expect things to "
    "turn out well, and surprisingly often they do. Honesty comes to you without effort, and your "
    "humor is frank and infectious. Foreign languages, long journeys and the big questions about "
    "how to live fascinate you. You are tolerant because you have met so many kinds of people, and "
    "your friends say life is never dull when you are around.",
    // Capricorn
    "Time is on your side, and you know how to use it. The Sea-Goat of your sign is half goat and "
    "half fish, at home on dry land and in deep water alike, and Augustus struck it on his silver "
    "coins as his own star. Saturn, planet of time and structure, rules you and teaches you to "
    "plan for the long haul. You keep your promises, your accounts and your nerve, and you finish "
    "what you start. In a crisis people turn to you, because you have already worked out what has "
    "to be done and in what order. Behind your reserve is a dry wit that catches strangers off "
    "guard and a steady devotion to the few people you let close, and you tend to grow more "
    "confident, and happier, with the years.",
    // Aquarius
    "Old rules do not impress you simply because they are old. You ask why, then imagine something "
    "better, and you are usually among the first to try it. Modern astrology gives your sign to "
    "Uranus, the planet of sudden change; the older tradition gave it to Saturn, and you have "
    "something of both in you, the inventor and the architect. The poet Manilius pictured your "
    "Water-Bearer as a youth pouring an endless stream for the Fishes, and you give the same way, "
    "to people you will never meet. Science, technology and new ideas excite you, and you are "
    "drawn to causes that promise fairness for everyone. You stick to your principles, you are "
    "unafraid to stand apart, and your ideas often arrive a little before their time.",
    // Pisces
    "Music, tides, other people's sorrows: you feel them all as though they ran through your own "
    "veins. The two Fishes of your sign swim in opposite directions, and you understand both the "
    "world as it is and the world as it could be. Ovid tells that these Fishes once bore Venus and "
    "her son Cupid to safety through a river, away from the monster Typhon, and you too carry "
    "others through rough water. Modern astrology assigns your sign to Neptune, god of the sea, "
    "where older astrologers gave it to Jupiter, and the sea suits your imagination, wide and full "
    "of shifting light. Artists, poets and healers are often born under your sign. You give help "
    "without being asked and without keeping score, and your faith that something better is "
    "possible carries others through hard times.",
    "",
}};

// Same layout as the positive column: one joined literal per sign in the same order, so a sign's
// two trait texts share a row, and an explicit trailing empty literal for the spare slot.
extern constexpr SignColumn SignNegativeTraits{{
    // Aries
    "Patience is not your strong suit. You sign up for the pottery class, buy the clay and the "
    "apron, and by the third week the wheel is gathering dust beside nine other abandoned projects. "
    "Your temper flares quickly and cools just as fast, but words spoken in the heat wound longer "
    "than you intend. When you are sure you are right you stop listening and charge ahead without "
    "counting the risks. Like the Ram, you lower your horns before you look, and more than one door "
    "you have broken down was never locked.",
    // Taurus
    "Once your mind is made up, moving it takes a crowbar. You have walked the same way to work for "
    "twelve years, and a detour for roadwork can spoil your whole morning. You hold on to a habit, "
    "a grudge or an opinion long after it has stopped serving you, and your love of comfort slides "
    "easily into overindulgence. Your wish for security can turn possessive, with belongings and "
    "with people. Good advice moves you about as much as a summer shower moves the Bull of your "
    "sign.",
    // Gemini
    "Boredom is your enemy, and you flee it too fast. Three books lie face down on your couch, and "
    "the guitar bought in spring has not been tuned since. You drop a hobby or a friend the moment "
    "something shinier turns up, and your moods change with the weather. Pick one thing and stay "
    "with it past the dull middle, where mastery begins.",
    // Cancer
    "Hurt feelings stay with you for years. A teasing remark that everyone else has forgotten by "
    "the afternoon sends you back into your shell for a week, and from inside it you say nothing of "
    "what is wrong. Your care for the people you love can become smothering, and your fear of "
    "rejection sometimes makes you play on guilt to keep someone close. Your moods rise and fall "
    "like the tides. The people who love you often hear of a hurt months after a word would have "
    "mended it.",
    // Leo
    "Applause matters to you more than you like to admit. At a friend's wedding yours is the toast "
    "that runs longer than the best man's, and without the recognition you feel you deserve you "
    "turn sullen or overbearing. Pride makes it hard for you to admit a mistake or take criticism "
    "gracefully, and your love of display runs up large bills. Hand someone else the microphone now "
    "and then; the applause you share helps more than the applause you keep.",
    // Virgo
    "Nothing is ever quite good enough for you, least of all your own work. You reload the "
    "dishwasher after someone else has filled it, then wonder why nobody offers to help. Worry "
    "keeps you awake over troubles that never come, and it can make you fussy, nervous or shy. Your "
    "perfectionism may stop you finishing a task or trying anything new. The red pen you turn on "
    "others is nothing beside the one you keep for yourself.",
    // Libra
    "Choosing is agony for you. You weigh the job offer, the new sofa and the paint sample for so "
    "long that the chance to choose passes you by. To keep the peace you avoid quarrels that need "
    "to happen, or say what people want to hear rather than what you think. You lean heavily on the "
    "approval of others, and when life is comfortable you turn vain, easily swayed or a little "
    "lazy. Give small choices one minute and save your weighing for the large ones.",
    // Scorpio
    "Trust comes to you slowly and leaves fast. You reread a friend's short message at midnight, "
    "hunting for a hidden slight, and jealousy can eat at you for months over one missed call. When "
    "you feel wronged you find forgiveness very hard, and the wish to get even smolders long after "
    "the hurt fades. Your intensity turns controlling when you are afraid, and your tongue carries "
    "the sting of your sign. You hide your own feelings while demanding to know everyone else's, "
    "which shuts out those who love you. Virgil's Scorpion draws in its claws to make room in the "
    "sky for Octavian, not yet Augustus; you keep yours out long after the quarrel has been made "
    "up.",
    // Sagittarius
    "Tact is not your first language. You blurt out the truth with little thought for where it "
    "will land, then wonder why your host has gone quiet over the soup. Routine bores you, so you "
    "promise more than you deliver and leave the dull part of the job to others. Commitment "
    "frightens you, because you hate to be tied down, and overconfidence leads you into foolish "
    "risks with money or safety. Count to three before the frank remark, and finish one dull task "
    "before you start an exciting one.",
    // Capricorn
    "Work can swallow your whole life if you let it. You answer office mail at your own birthday "
    "party and call it catching up. Focused on status and the next rung of the ladder, you forget "
    "to enjoy what you are building. You judge yourself and others harshly, and caution hardens "
    "into a fear of failure that keeps you from worthwhile risks. To people who do not know you "
    "well you seem cold, because you keep your feelings locked so tight. Protect one evening a week "
    "from work, and tell someone close what you usually keep locked away.",
    // Aquarius
    "Feelings make you uncomfortable in a way that ideas never do. When a friend cries on your "
    "shoulder, you answer with a five-point plan, and the friend goes home feeling handled rather "
    "than heard. You are friendly to everyone and intimate with no one, and your independence "
    "slides into plain stubbornness. For someone so open-minded you hold your views with "
    "surprising rigidity, and your sudden changes of course unsettle the people who rely on you. "
    "Ask how someone feels before you offer a plan, and let the plan wait until it is asked for.",
    // Pisces
    "Harsh reality is something you would rather swim away from. The bills go unopened into a "
    "drawer while you plan a painting you will start next week. Because you find it so hard to say "
    "no, others take advantage of you, and afterward you play the martyr. You drift without "
    "direction when no one is there to steady you, vague, forgetful and slow to decide. The drawer "
    "fills, the painting waits, and the people who lean on you rarely notice how little is left "
    "over for you.",
    "",
}};

// The cells are text, not numbers: most signs get a comma-separated pair such as "8, 9", and
// nothing in this file parses them, so a reader gets the cell exactly as written.
extern constexpr SignColumn SignLuckyNumber{{
    "9", "6", "5", "2", "8, 9", "3, 5",
    "6, 9", "2, 4", "5, 7", "8, 2", "1, 7", "2, 6", "",
}};

// A cell may name two colors joined by "and" (Scorpio), and the same color may appear under more
// than one sign (Virgo and Libra are both Blue).
extern constexpr SignColumn SignLuckyColor{{
    "Red", "Green", "Yellow", "Silver", "Gold", "Blue",
    "Blue", "Burgundy and Black", "Purple", "Brown", "Violet", "Sea green", "",
}};

// Where the ruling planet in SignRulingPlanet is a classical one, the day is that planet's day of
// the week: Tuesday for Mars, Friday for Venus, Wednesday for Mercury, Monday for the Moon, Sunday
// for the Sun, Thursday for Jupiter, Saturday for Saturn. The three rows with modern rulers are
// set separately.
extern constexpr SignColumn SignLuckyDay{{
    "Tuesday", "Friday", "Wednesday", "Monday", "Sunday", "Wednesday",
    "Friday", "Tuesday", "Thursday", "Saturday", "Wednesday", "Friday", "",
}};

// The cells name other signs as plain text spelled exactly as in SignName. Nothing in this file
// maps them back to a SignIndex, so renaming a sign in SignName would leave these cells unchanged
// and unchecked.
extern constexpr SignColumn SignCompatibility{{
    "Leo, Sagittarius", "Capricorn, Virgo", "Aquarius, Libra", "Pisces, Scorpio",
    "Aries, Sagittarius", "Capricorn, Taurus", "Aquarius, Gemini", "Cancer, Pisces",
    "Aries, Leo", "Taurus, Virgo", "Taurus, Virgo", "Taurus, Virgo", "",
}};

// Each sign's names are one literal, separated by commas inside the quotes. Only the commas
// outside the quotes divide the cells, so the lists can differ in length (five to seven names)
// without shifting any row.
extern constexpr SignColumn SignFamousPersons{{
    // Aries
    "Vincent van Gogh, Charlie Chaplin, Marlon Brando, Maya Angelou, Elton John",
    // Taurus
    "Karl Marx, Sigmund Freud, Audrey Hepburn, Florence Nightingale, George Clooney",
    // Gemini
    "Marilyn Monroe, Anne Frank, Clint Eastwood, Morgan Freeman, Johnny Depp",
    // Cancer
    "Frida Kahlo, Helen Keller, Franz Kafka, Princess Diana, Sylvester Stallone",
    // Leo
    "Napoleon Bonaparte, Barack Obama, Neil Armstrong, Alfred Hitchcock, Mick Jagger, Carl Jung",
    // Virgo
    "Michael Jackson, Mother Teresa, Freddie Mercury, Agatha Christie, Warren Buffett",
    // Libra
    "Mahatma Gandhi, John Lennon, Eleanor Roosevelt, Margaret Thatcher, Oscar Wilde",
    // Scorpio
    "Pablo Picasso, Marie Curie, Claude Monet, Bill Gates, Leonardo DiCaprio",
    // Sagittarius
    "Winston Churchill, Mark Twain, Walt Disney, Jimi Hendrix, Bruce Lee, Frank Sinatra, Emily Dickinson",
    // Capricorn
    "Elvis Presley, David Bowie, Stephen Hawking, Louis Pasteur, Rudyard Kipling, Denzel Washington, Mao Zedong",
    // Aquarius
    "Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Thomas Edison, Oprah Winfrey",
    // Pisces
    "Albert Einstein, Steve Jobs, Elizabeth Taylor, Johnny Cash, Alexander Graham Bell",
    "",
}};

// One stone per sign, a single name in every cell, unlike the paired cells of the number and color
// columns.
extern constexpr SignColumn SignBirthStone{{
    "Diamond", "Emerald", "Agate", "Pearl", "Ruby", "Sapphire",
    "Opal", "Topaz", "Turquoise", "Garnet", "Amethyst", "Aquamarine", "",
}};

// The qualities run Cardinal, Fixed, Mutable and then start again, so a sign has the same quality
// as the sign three rows on: Aries, Cancer, Libra and Capricorn are all Cardinal.
extern constexpr SignColumn SignQuality{{
    "Cardinal", "Fixed", "Mutable", "Cardinal", "Fixed", "Mutable",
    "Cardinal", "Fixed", "Mutable", "Cardinal", "Fixed", "Mutable", "",
}};

// Each cell lists deity indices, each closed by a slash ("5/6/7/" under Virgo), for ParseDeityList
// to read. These indices count deities, not sign rows: "0/" appears under both Aries and Scorpio,
// and "2/" under both Taurus and Leo.
extern constexpr SignColumn SignDeityIndexList{{
    "0/1/", "2/", "3/", "4/", "2/", "5/6/7/",
    "8/", "0/", "9/", "10/11/", "12/", "13/", "",
}};

// clang-format on

// Checked as the tables are compiled: no row left empty, no spare slot filled.
static_assert(SignName.isComplete());
static_assert(SignElement.isComplete());
static_assert(SignRulingPlanet.isComplete());
static_assert(SignPositiveTraits.isComplete());
static_assert(SignNegativeTraits.isComplete());
static_assert(SignLuckyNumber.isComplete());
static_assert(SignLuckyColor.isComplete());
static_assert(SignLuckyDay.isComplete());
static_assert(SignCompatibility.isComplete());
static_assert(SignFamousPersons.isComplete());
static_assert(SignBirthStone.isComplete());
static_assert(SignQuality.isComplete());
// Passing isComplete only means that no deity cell is empty. Whether each cell's text actually
// parses into at least one deity is checked separately by the everyDeityListReads assert below.
static_assert(SignDeityIndexList.isComplete());

namespace {

// Every sign's list read into its deities; false when one does not read, or
// lists no deity.
constexpr bool everyDeityListReads()
{
    // Evaluated only inside the static_assert below, so a cell that fails becomes a compile error
    // at that assert rather than a failure at run time. The loop returns at the first bad sign.
    for (const SignIndex sign : AllSigns) {
        // ParseDeityList has to be callable in constant evaluation for this to compile at all. A
        // parser that could not be evaluated at compile time would make the assert ill-formed
        // rather than merely false.
        const std::optional<DeityIndexList> deities = ParseDeityList(SignDeityIndexList[sign]);
        if (!deities || deities->empty())
            return false;
    }
    return true;
}
// This check is what lets parsedDeityLists dereference every parse result without testing it. If
// any list fails, the build stops at this line, before the array below is relied on.
static_assert(everyDeityListReads());

// Parses every list a second time, now keeping the results. It runs once, at compile time, as the
// constexpr initializer of signDeities.
constexpr std::array<DeityIndexList, SignCount> parsedDeityLists()
{
    // The array starts default-constructed and each sign's slot is then overwritten. A slot whose
    // sign did not appear in AllSigns would keep its default-constructed list.
    std::array<DeityIndexList, SignCount> lists;
    // The slot comes from rowOf(sign), the same mapping deitiesOfSign reads with, so each list is
    // found where it was stored. For example, Virgo's "5/6/7/" lands in Virgo's row, and the
    // lookup returns that three-deity list.
    for (const SignIndex sign : AllSigns)
        lists[std::size_t(rowOf(sign))] = *ParseDeityList(SignDeityIndexList[sign]);
    return lists;
}

// A constexpr namespace-scope array is constant-initialized. deitiesOfSign can therefore be called
// from another file's static initializer with no dependence on initialization order.
constexpr std::array<DeityIndexList, SignCount> signDeities = parsedDeityLists();

} // namespace

// Returns a reference into signDeities, which lives for the whole program, so callers may keep the
// reference. The caller must pass one of the twelve sign rows, because the index goes straight
// into std::array's unchecked operator[].
const DeityIndexList &deitiesOfSign(SignIndex sign)
{
    return signDeities[std::size_t(rowOf(sign))];
}

} // namespace modRomanAstrology
