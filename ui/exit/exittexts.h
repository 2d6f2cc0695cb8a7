#pragma once

#include <QStringView>

#include <array>

// The words of the exit screen.
namespace exitTexts {

// One of these is drawn at random each time the exit screen loads.
inline constexpr std::array<QStringView, 4> SupportAppeals{
    u"Orvanta is free because the ZelkWorks forum keeps it alive. Please visit the forum "
    u"regularly and take part in its discussions: your visits are what keep our free "
    u"programs maintained.",
    u"Did you enjoy your reading? Our free programs can only be kept up to date with your "
    u"support. Please visit the ZelkWorks forum often and join in the talk: every post helps.",
    u"ZelkWorks programs cost you nothing, but they cannot be maintained without you. Please "
    u"make the ZelkWorks forum a regular stop: ask questions, share answers, take part.",
    u"Support free software the easy way: visit the ZelkWorks forum regularly and take part "
    u"in its discussions. Your support is what lets us keep maintaining our free programs.",
};

inline constexpr QStringView ForumInvitation{
    u"Yes, take me to the ZelkWorks forum: I want to take part!"};

inline constexpr QStringView ReferAFriend{u"Refer A Friend"};

inline constexpr QStringView CollectionHeading{u"ZelkWorks Software Collection"};

inline constexpr QStringView CollectionParagraph{
    u"Liked Orvanta? It is one of many free programs in the ZelkWorks Software Collection: "
    u"readings and reference tools, desktop helpers and handy little utilities, each one as "
    u"simple to use as this.\n\n"
    u"Every program in the collection is free to download and free to use. Have a look: the "
    u"program you need today may already be there."};

inline constexpr QStringView CollectionInvitation{u"Browse all ZelkWorks programs"};

} // namespace exitTexts
