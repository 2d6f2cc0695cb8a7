#include "catalogue.h"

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
    "You are a born pioneer, quick to act and eager to be first wherever something new begins. "
    "Ruled by Mars, you meet challenges head on with courage, energy and a refreshing honesty "
    "that leaves no one guessing where you stand. You are enthusiastic and generous with your "
    "time, and your confidence lifts the spirits of the people around you. When a plan stalls, "
    "you are the one who gets it moving again; when others hesitate, you have already taken "
    "the first step. You love competition but bear no grudges, and you recover from setbacks "
    "faster than almost anyone. Your directness makes you a natural leader, and your zest for "
    "life keeps you young at heart whatever your age.",
    // Taurus
    "You are steady, patient and dependable, the kind of person others trust to keep a promise "
    "and to finish what has been started. Ruled by Venus, you have a deep love of beauty, "
    "comfort and the good things of the earth: fine food, music, nature and a home that feels "
    "like a refuge. You work hard and with great persistence, building your security slowly "
    "and surely rather than gambling on quick rewards. Your loyalty to family and friends is "
    "unshakeable, and your calm presence soothes others in difficult times. You are practical "
    "and sensible with money, generous to those you love, and blessed with a sensual warmth "
    "that makes people feel welcome and at ease.",
    // Gemini
    "You have a quick, curious and lively mind that is always hungry for new ideas, new places "
    "and new people. Ruled by Mercury, the messenger of the gods, you are a gifted "
    "communicator: witty in conversation, persuasive in writing and able to explain "
    "complicated things simply. You adapt easily to changing circumstances and can juggle "
    "several interests at once with surprising skill. Your youthful charm and sense of humour "
    "make you excellent company, and you can talk with almost anyone about almost anything. "
    "You learn fast, love to share what you know, and bring a sparkle of fresh thinking to "
    "every group you join.",
    // Cancer
    "You are caring, protective and deeply intuitive, with a rare gift for sensing what others "
    "feel before they say a word. Ruled by the Moon, you have a rich emotional life and a "
    "strong imagination, and you bring tenderness to everything you do. Home and family are at "
    "the centre of your world, and you build a warm nest where the people you love feel safe "
    "and cherished. You are loyal and remember every kindness, and your memory for the past "
    "gives you a deep sense of tradition. Behind a cautious outer shell you are tenacious and "
    "resourceful, and when someone you care for is threatened you defend them with remarkable "
    "courage.",
    // Leo
    "You are warm-hearted, generous and proud, with a natural radiance that draws people to "
    "you as the planets are drawn to the Sun that rules your sign. You love life on a grand "
    "scale and have a flair for drama, creativity and celebration; wherever you go, the room "
    "seems brighter. Born to lead, you inspire others with your confidence, your optimism and "
    "your unshakeable belief that things can be done well and done in style. You are loyal and "
    "protective towards friends and family, and your big heart makes you quick to forgive and "
    "eager to help anyone in need. Honour matters very deeply to you, and you keep your word "
    "even when it costs you. You are playful and affectionate, enjoy children and the arts, "
    "and bring enthusiasm and fun to every gathering. Your courage is real, not just for show: "
    "when trouble comes you stand your ground and face it with dignity. Above all, you have a "
    "gift for making others feel special, and the generosity you show the world comes back to "
    "you many, many times over.",
    // Virgo
    "You are modest, practical and hard-working, with a sharp, analytical mind and a keen eye "
    "for detail. Ruled by Mercury, you think clearly, and you are never happier than when you "
    "are solving a problem or putting things in order. You are reliable and conscientious, and "
    "you take real pleasure in being useful to others. Your kindness is quiet rather than "
    "showy, seen in helpful deeds more than grand words. Health, good habits and honest work "
    "matter to you, and your high standards make you excellent at your craft.",
    // Libra
    "You are charming, gracious and fair-minded, with a natural talent for bringing people "
    "together and smoothing over conflict. Ruled by Venus, you have refined taste and a deep "
    "love of beauty, art and harmony, and you create pleasant surroundings wherever you go. "
    "You are a born diplomat who can see every side of a question and weigh it with care, and "
    "your sense of justice is strong and sincere. Partnership matters greatly to you; you are "
    "a considerate, romantic and loyal companion who gives as much as you receive. Your easy "
    "manners and good humour make you popular, and your gift for cooperation helps any team to "
    "work as one.",
    // Scorpio
    "You are intense, determined and deeply perceptive, able to see beneath the surface of "
    "people and situations to the truth that lies hidden there. Ruled by Pluto, lord of the "
    "underworld, you have great inner strength and the power to transform yourself and rise "
    "again after any loss. Your emotions run deep, and once you commit to a person or a cause "
    "your loyalty and passion are unmatched. You are resourceful and brave, you keep secrets "
    "faithfully, and you never give up on a goal you have set your heart on. Your magnetism "
    "and quiet authority make others respect you, and your sharp instincts rarely lead you "
    "astray.",
    // Sagittarius
    "You are optimistic, adventurous and freedom-loving, always looking beyond the horizon for "
    "the next journey, idea or experience. Ruled by Jupiter, the generous king of the gods, "
    "you have a big-hearted, cheerful nature and a faith that things will turn out well. You "
    "are honest and open, with a frank sense of humour that puts people at ease. Learning, "
    "travel and philosophy fascinate you, and you enjoy exploring foreign cultures and the big "
    "questions about the meaning of life. You are broad-minded and tolerant, and your "
    "enthusiasm is infectious: friends find that life is never dull when you are near.",
    // Capricorn
    "You are ambitious, disciplined and responsible, with the patience to climb towards your "
    "goals one careful step at a time. Ruled by Saturn, the planet of time and structure, you "
    "are practical and realistic, and you understand that lasting success is built on hard "
    "work. You are dependable in a crisis and take your duties seriously, which is why others "
    "so often turn to you for leadership and sound advice. Your dry sense of humour surprises "
    "those who think you stern, and beneath your reserve you are loyal and caring. You respect "
    "tradition, manage resources wisely and grow more confident, and often happier, as the "
    "years go by.",
    // Aquarius
    "You are independent, original and forward-looking, a free thinker who is happy to "
    "question old rules and imagine better ways of doing things. Ruled by Uranus, the planet "
    "of sudden change, you have an inventive mind and a flair for science, technology and new "
    "ideas. You care about humanity as a whole and are drawn to causes that promise fairness "
    "and progress for everyone. Friendly and tolerant, you get along with people from all "
    "walks of life and value friendship above almost everything. You are loyal to your "
    "principles, honest in your dealings and unafraid to be different, and your vision often "
    "runs ahead of its time.",
    // Pisces
    "You are compassionate, imaginative and deeply intuitive, with a gentle soul that feels "
    "the joys and sorrows of others as though they were your own. Ruled by Neptune, god of the "
    "sea, you have a rich inner world and a gift for art, music, poetry and dreams. You are "
    "selfless and kind, always ready to help someone in need without asking for anything in "
    "return. Your adaptability lets you flow with the changes of life, and your sensitivity "
    "makes you a wonderful listener and a loyal, romantic partner. You sense what lies beneath "
    "the surface, and your faith and idealism can inspire others to believe in something "
    "better.",
    "",
}};

extern constexpr SignColumn SignNegativeTraits{{
    // Aries
    "You can be impatient and impulsive, starting many things with great fire and losing "
    "interest before they are finished. Your temper flares quickly, and although it cools just "
    "as fast, the words you speak in anger can wound more deeply than you intend. You like to "
    "have your own way, and you sometimes charge ahead without listening to advice or thinking "
    "about the risks. Learning to pause before you act would spare you a good deal of trouble.",
    // Taurus
    "You can be stubborn to the point of inflexibility, holding on to an opinion or a habit "
    "long after it has stopped serving you. Change unsettles you, and you may resist it even "
    "when it would bring something better. Your love of comfort can slide into laziness or "
    "self-indulgence, and your wish for security can turn possessive, both with belongings and "
    "with people. When you are finally pushed too far, your anger is slow to rise but hard to "
    "calm.",
    // Gemini
    "You can be restless and easily bored, moving from one interest to the next before you "
    "have mastered any of them. Your changeable moods and opinions may leave others unsure "
    "which side of you they will meet, and some may find you superficial or unreliable. You "
    "are often tempted to talk your way around a problem rather than face it.",
    // Cancer
    "You can be moody and oversensitive, hurt by a careless remark that others would hardly "
    "notice. When wounded you tend to retreat into your shell and sulk rather than say what is "
    "wrong, and you may cling to old grievances for years. Your protectiveness can become "
    "smothering, and your fear of rejection sometimes makes you manipulative or overly "
    "cautious in love and at work.",
    // Leo
    "You can be vain and domineering, expecting admiration and attention as if they were owed "
    "to you. When you do not get the recognition you feel you deserve, you may sulk or grow "
    "arrogant, and your pride makes it very hard for you to admit a mistake or accept "
    "criticism. Your love of display can lead to extravagance, and you may be tempted to take "
    "charge of situations that are not yours to run.",
    // Virgo
    "You can be overcritical, both of yourself and of others, noticing every flaw and finding "
    "it hard to let small things go. You worry a great deal, often about matters that never "
    "come to pass, and your anxiety can make you fussy, nervous or shy. Your perfectionism may "
    "keep you from finishing tasks or from trying anything new, and you sometimes lecture when "
    "a little warmth would do more good.",
    // Libra
    "You can be indecisive, weighing every choice so long that the chance to choose passes you "
    "by. Your wish to keep the peace may lead you to avoid necessary quarrels or to say what "
    "people want to hear rather than what you think. You depend heavily on the approval of "
    "others, and you can be vain, easily influenced or a little lazy when life is comfortable.",
    // Scorpio
    "You can be secretive, suspicious and jealous, slow to trust and quick to sense betrayal "
    "where none was meant. When you feel wronged you find it very hard to forgive, and your "
    "wish for revenge can burn long after the hurt has faded. Your intensity may become "
    "controlling or obsessive, and your sharp tongue can sting badly when you decide to use "
    "it. You sometimes hide your own feelings completely while demanding to know everyone "
    "else's, which leaves the people who love you feeling shut out. Once you have made up your "
    "mind about someone it is very hard for you to change that, and your all-or-nothing nature "
    "can turn a small quarrel into a lasting feud.",
    // Sagittarius
    "You can be tactless, blurting out the truth with little thought for how it will land. "
    "Your restlessness and dislike of routine may make you unreliable, and you may promise far "
    "more than you can deliver. You hate to be tied down, so commitment can frighten you, and "
    "your overconfidence sometimes leads you to take foolish risks with money or safety.",
    // Capricorn
    "You can be rigid, pessimistic and overly serious, so focused on work and status that you "
    "forget to enjoy the life you are building. You may judge yourself and others harshly, and "
    "your caution can harden into a fear of failure that keeps you from taking worthwhile "
    "risks. At times you come across as cold or calculating, keeping your feelings so well "
    "hidden that even those close to you cannot reach them.",
    // Aquarius
    "You can be detached and aloof, more comfortable with ideas than with feelings, so that "
    "those close to you may find you hard to reach. Your independence can turn into "
    "stubbornness, and your wish to be different may become rebellion for its own sake. You "
    "sometimes hold to your views with surprising rigidity, and you can be unpredictable in "
    "ways that unsettle the people who rely on you.",
    // Pisces
    "You can be overly sensitive and easily hurt, and when life grows too harsh you may escape "
    "into daydreams rather than face what must be done. Your willingness to help can let "
    "others take advantage of you, and you sometimes play the martyr. You may be indecisive, "
    "vague or forgetful, and you can drift without direction when no one is there to steady "
    "you. Learning to set firm boundaries will protect your kind heart.",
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

extern constexpr std::array<std::string_view, SignCount> SignPictureKey{
    "aries.jpg", "taurus.jpg", "gemini.jpg", "cancer.jpg", "leo.jpg", "virgo.jpg",
    "libra.jpg", "scorpio.jpg", "sagittarius.jpg", "capricorn.jpg", "aquarius.jpg", "pisces.jpg",
};

} // namespace modRomanAstrology
