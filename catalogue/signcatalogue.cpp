#include "catalogue/catalogue.h"

// One table per attribute, indexed by SignIndex; the last slot of each is the
// spare slot and stays empty.
namespace modRomanAstrology {

extern constexpr SignColumn SignName{{
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces", "",
}};

extern constexpr SignColumn SignElement{{
    "Fire", "Earth", "Air", "Water", "Fire", "Earth",
    "Air", "Water", "Fire", "Earth", "Air", "Water", "",
}};

extern constexpr SignColumn SignRulingPlanet{{
    "Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury",
    "Venus", "Pluto", "Jupiter", "Saturn", "Uranus", "Neptune", "",
}};

extern constexpr SignColumn SignPositiveTraits{{
    // Aries
    "First into the cold water, first to speak up, first to try the door that everyone else "
    "assumes is locked: that is how you meet the world. The Ram of spring charges because "
    "standing still feels like wasting daylight, and your courage is the plain, practical kind "
    "that gets a stalled project moving again by lunchtime. Mars, your sign's planet, lends you "
    "stamina and a fighter's honesty; people always know where they stand with you, and they come "
    "to value it. You lose a contest without sulking, shake hands, and start training for the "
    "rematch. Setbacks bounce off you faster than off almost anyone, and your enthusiasm has a "
    "way of spreading until a whole room is on its feet.",
    // Taurus
    "Put you in a garden, a kitchen or a workshop with time to do things properly, and something "
    "good will grow there. Patience is your strength, not your weakness: you build slowly, with "
    "your own hands, and what you build stays standing. Venus rules your sign, and she shows in "
    "your pleasure in good bread, clean linen, music played well and a view of green hills. "
    "Friends count on your word because you have never once broken it without a reason. Money "
    "stays with you because you respect it. Under pressure you are the calm one, the fixed point "
    "the rest of the family can steer by, and your affection, slow to start, is as solid as the "
    "earth of your element.",
    // Gemini
    "Curiosity keeps you young. Hand you a newspaper, a stranger on a train or a broken radio, "
    "and within minutes you have questions, a theory and probably a joke. Mercury, quickest of "
    "the gods, governs your sign, and you share his talent for carrying a message so that it "
    "lands: you explain, translate, persuade and entertain, often in the same conversation. Two "
    "interests at once never frighten you; you thrive on variety, and you pick up a new skill, "
    "language or dance step faster than your friends think fair. People leave your company "
    "feeling cleverer than when they arrived, because you share what you know as freely as you "
    "gather it.",
    // Cancer
    "Home, for you, is less a place than a promise: a lamp left on, a meal kept warm, a drawer "
    "full of old letters. Like the Crab of your sign you carry a shell, and inside it is a "
    "tenderness that few people are allowed to see all at once. The Moon rules you, and its tides "
    "run through your moods and your memory; you remember birthdays, the names of children, what "
    "a friend said ten years ago on a bad night. You sense trouble in a voice before a word of "
    "complaint is spoken. Threaten someone you love and the shy Crab turns formidable, holding on "
    "with a grip that does not let go until the danger has passed.",
    // Leo
    "Sunlight suits you, and you return it. The Sun itself rules your sign, and like the Lion "
    "that stands for it you were made to be seen: you walk into a room as if someone had just "
    "raised a curtain, and somehow the whole room is glad of it. Yours is a big, open-handed "
    "heart. You throw the party, pay for the round, remember the child who was left out of the "
    "game and bring her in. Creative work comes easily to you, whether it is a stage, a canvas, a "
    "kitchen or a classroom, because you love to make something splendid and share it. You lead "
    "by example and by encouragement, and people follow because you make them feel braver than "
    "they are. You give praise freely, and mean it. Your word, once given, is a matter of honor, "
    "and you keep it even at a cost to yourself. When real trouble comes, the showman steps aside "
    "and the Lion stands in the gateway, dignified and unafraid. Children adore you, old friends "
    "stay for life, and the warmth you spend so freely has a habit of coming home to you doubled.",
    // Virgo
    "Details that others miss are the first thing you see: the typo in the contract, the loose "
    "thread, the step in the recipe that cannot work. Mercury rules your sign as he rules Gemini, "
    "but in you his quickness turns toward analysis and craft. You are modest about your skills "
    "and exacting in their use. Help from you arrives as a deed rather than a speech, a mended "
    "hinge, a sorted file or a lift to the station. Health, good habits and honest work matter to "
    "you, and the Maiden of your sign keeps her harvest neat.",
    // Libra
    "Balance is your instinct. Set two quarreling friends at your table and before dessert they "
    "are laughing at the same joke, because you hear what each of them meant and find the words "
    "that let both keep their pride. Venus rules your sign, which is why you care how things look "
    "and sound: a well-set table, a kind letter, a room in which the colors agree. The Scales of "
    "your sign are the emblem of justice, and you take fairness seriously, weighing a question "
    "from every side before you speak. Partnership brings out your best; you are a thoughtful "
    "companion who gives as much as you receive, and any team you join works more smoothly for "
    "your easy courtesy and good humor.",
    // Scorpio
    "Very little gets past you. In a conversation you read what is left unsaid, and in a crisis "
    "you stay calm while others panic, because you have already considered the worst and planned "
    "for it. Pluto, the lord of the underworld whom modern astrology gives your sign (older "
    "astrologers gave it to Mars), suits you: you know how to lose something, grieve for it and "
    "come back changed and stronger. Commit to a person or a cause and you commit entirely. You "
    "keep secrets as a vault keeps gold, and friends who have trusted you with theirs never "
    "regret it. Your focus is formidable, your nerve steady, and the quiet authority you carry "
    "makes people listen before you have raised your voice.",
    // Sagittarius
    "Somewhere over the next hill there is a city you have not seen, a book you have not read, an "
    "argument you have not yet won, and you intend to get to all of them. The Archer of your sign "
    "aims far, and Jupiter, the big-hearted king of the gods, rules you and lends you his "
    "optimism: you expect things to turn out well, and surprisingly often they do. Honesty comes "
    "to you without effort, and your humor is frank and infectious. Foreign languages, long "
    "journeys and the big questions about how to live fascinate you. You are tolerant because you "
    "have met so many kinds of people, and your friends say life is never dull when you are "
    "around.",
    // Capricorn
    "Mountains are climbed one foothold at a time, and nobody knows that better than you. The "
    "Sea-Goat of your sign is at home on steep ground, and Saturn, planet of time and structure, "
    "rules you and teaches you to plan for the long haul. You keep your promises, your accounts "
    "and your nerve. In a crisis people turn to you, because you have already worked out what has "
    "to be done and in what order. Behind your reserve is a dry wit that catches strangers off "
    "guard and a steady devotion to the few people you let close. Tradition means something to "
    "you, and you tend to grow more confident, and happier, as the years go by.",
    // Aquarius
    "Old rules do not impress you simply because they are old. You ask why, then imagine "
    "something better, and you are usually among the first to try it. Modern astrology gives your "
    "sign to Uranus, the planet of sudden change; the older tradition gave it to Saturn, and you "
    "have something of both in you, the inventor and the architect. Science, technology and new "
    "ideas excite you. Your concern reaches beyond your own circle to people you will never meet, "
    "and you are drawn to causes that promise fairness for everyone. Friendly with all sorts, you "
    "value friendship as highly as love. You stick to your principles, you are unafraid to stand "
    "apart, and your ideas often arrive a little before their time.",
    // Pisces
    "Music, tides, other people's sorrows: you feel them all as though they ran through your own "
    "veins. The two Fishes of your sign swim in opposite directions, and you understand both the "
    "world as it is and the world as it could be. Modern astrology assigns your sign to Neptune, "
    "god of the sea, where older astrologers gave it to Jupiter, and the sea suits your "
    "imagination, which is wide, generous and full of shifting light. Artists, poets and healers "
    "are often born under your sign, and you may well be one of them. You give help without being "
    "asked and without keeping score. Good at listening, slow to judge, you let people be "
    "themselves in your company, and your faith that something better is possible can carry "
    "others through hard times.",
    "",
}};

extern constexpr SignColumn SignNegativeTraits{{
    // Aries
    "Patience is not your strong suit. You start ten projects with great fire and finish three, "
    "and the rest lie about like spent matches. Your temper flares quickly and cools just as "
    "fast, but words spoken in the heat can wound longer than you intend. When you are sure you "
    "are right you stop listening, and you may charge ahead without counting the risks. A pause "
    "of ten seconds before acting would spare you a good deal of trouble.",
    // Taurus
    "Once your mind is made up, moving it takes a crowbar. You hold on to a habit, a grudge or an "
    "opinion long after it has stopped serving you, and change of any kind can feel like a threat "
    "even when it brings something better. Your love of comfort slides easily into laziness or "
    "overindulgence, and your wish for security may turn possessive, with belongings and with "
    "people. Slow to anger, you are slower still to calm down once you have been pushed too far.",
    // Gemini
    "Boredom is your enemy, and you flee it too fast. You drop a hobby, a book or a friend the "
    "moment something shinier turns up, and you rarely master what you start. Your moods change "
    "with the weather, so people never know which twin they will meet. When a problem gets hard, "
    "you try to talk your way around it rather than through it.",
    // Cancer
    "Hurt feelings stay with you for years. A careless remark that others would hardly notice can "
    "send you back into your shell, where you sulk instead of saying what is wrong. Your care for "
    "the people you love can become smothering, and your fear of rejection sometimes makes you "
    "manipulative, playing on guilt to keep someone close. Your moods rise and fall like the "
    "tides, and those around you may feel they have to tiptoe.",
    // Leo
    "Applause matters to you more than you like to admit. Without the recognition you feel you "
    "deserve you may sulk or grow overbearing, and your pride makes it very hard for you to admit "
    "a mistake or take criticism gracefully. Your love of display can run up large bills. In a "
    "group you may take charge of things that are not yours to run, and forget that other people "
    "also like their turn in the spotlight.",
    // Virgo
    "Nothing is ever quite good enough for you, least of all your own work. Your critical eye "
    "finds every flaw, and you struggle to let small things go, in yourself or in others. Worry "
    "keeps you awake over troubles that never come, and it can make you fussy, nervous or shy. "
    "Your perfectionism may stop you from finishing a task or trying anything new. Sometimes you "
    "lecture where a little kindness would do more good.",
    // Libra
    "Choosing is agony for you. You weigh the menu, the job offer and the paint sample for so "
    "long that the chance to choose passes you by. To keep the peace you may avoid quarrels that "
    "need to happen, or say what people want to hear rather than what you think. You lean heavily "
    "on the approval of others, and when life is comfortable you can be vain, easily swayed or a "
    "little lazy.",
    // Scorpio
    "Trust comes to you slowly and leaves fast. You are quick to suspect betrayal where none was "
    "meant, and jealousy can eat at you for months over a look or a missed call. When you feel "
    "wronged you find forgiveness very hard, and the wish to get even can smolder long after the "
    "hurt has faded. Your intensity may turn controlling or obsessive, and your tongue, when you "
    "choose to use it, carries the sting of your sign. You hide your own feelings entirely while "
    "demanding to know everyone else's, which leaves those who love you feeling shut out. Once "
    "you have made up your mind about someone, you rarely change it, and a small quarrel can "
    "harden into a feud.",
    // Sagittarius
    "Tact is not your first language. You blurt out the truth with little thought for where it "
    "will land, then wonder why your host has gone quiet. Routine bores you, so you may promise "
    "more than you deliver and leave the dull part of the job to others. Commitment can frighten "
    "you, because you hate to be tied down, and your overconfidence sometimes leads you into "
    "foolish risks with money or safety.",
    // Capricorn
    "Work can swallow your whole life if you let it. Focused on status and the next rung of the "
    "ladder, you may forget to enjoy what you are building. You judge yourself and others "
    "harshly, and your caution can harden into a fear of failure that keeps you from worthwhile "
    "risks. To people who do not know you well you can seem cold or calculating, because you keep "
    "your feelings locked so tight that even those close to you struggle to reach them.",
    // Aquarius
    "Feelings make you uncomfortable in a way that ideas never do, and those close to you may "
    "find you hard to reach, friendly to everyone and intimate with no one. Your independence can "
    "slide into plain stubbornness, and your wish to be different into rebellion for its own "
    "sake. For someone so open-minded you can hold your views with surprising rigidity, and your "
    "sudden changes of course unsettle the people who rely on you.",
    // Pisces
    "Harsh reality is something you would rather swim away from. When life grows too hard you "
    "escape into daydreams instead of facing what must be done. Because you find it so hard to "
    "say no, others may take advantage of you, and you sometimes play the martyr afterward. You "
    "can be vague, forgetful or indecisive, drifting without direction when no one is there to "
    "steady you. Firm boundaries would protect your kind heart.",
    "",
}};

extern constexpr SignColumn SignLuckyNumber{{
    "9", "6", "5", "2", "8, 9", "3, 5",
    "6, 9", "2, 4", "5, 7", "8, 2", "1, 7", "2, 6", "",
}};

extern constexpr SignColumn SignLuckyColor{{
    "Red", "Green", "Yellow", "Silver", "Gold", "Blue",
    "Blue", "Burgundy and Black", "Purple", "Brown", "Violet", "Sea green", "",
}};

extern constexpr SignColumn SignLuckyDay{{
    "Tuesday", "Friday", "Wednesday", "Monday", "Sunday", "Wednesday",
    "Friday", "Tuesday", "Thursday", "Saturday", "Wednesday", "Friday", "",
}};

extern constexpr SignColumn SignCompatibility{{
    "Leo, Sagittarius", "Capricorn, Virgo", "Aquarius, Libra", "Pisces, Scorpio",
    "Aries, Sagittarius", "Capricorn, Taurus", "Aquarius, Gemini", "Cancer, Pisces",
    "Aries, Leo", "Taurus, Virgo", "Taurus, Virgo", "Taurus, Virgo", "",
}};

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

extern constexpr SignColumn SignBirthStone{{
    "Diamond", "Emerald", "Agate", "Pearl", "Ruby", "Sapphire",
    "Opal", "Topaz", "Turquoise", "Garnet", "Amethyst", "Aquamarine", "",
}};

extern constexpr SignColumn SignQuality{{
    "Cardinal", "Fixed", "Mutable", "Cardinal", "Fixed", "Mutable",
    "Cardinal", "Fixed", "Mutable", "Cardinal", "Fixed", "Mutable", "",
}};

extern constexpr SignColumn SignDeityIndexList{{
    "0/1/", "2/", "3/", "4/", "2/", "5/6/7/",
    "8/", "0/", "9/", "10/11/", "12/", "13/", "",
}};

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
static_assert(SignDeityIndexList.isComplete());

} // namespace modRomanAstrology
