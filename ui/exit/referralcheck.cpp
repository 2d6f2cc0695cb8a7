#include "exit/referralcheck.h"

using namespace Qt::StringLiterals;

ReferralRefusal CheckReferral(const Recommendation &r)
{
    // Mail systems treat addresses without regard to letter case.
    if (r.email.compare(r.friendEmail, Qt::CaseInsensitive) == 0)
        return ReferralRefusal::SameAddresses;
    if (!r.email.contains(u'@') || !r.friendEmail.contains(u'@'))
        return ReferralRefusal::ImproperAddress;
    if (!r.email.contains(u'.') || !r.friendEmail.contains(u'.'))
        return ReferralRefusal::ImproperAddress;
    if (r.name.isEmpty() || r.name == u"Your Name")
        return ReferralRefusal::NoName;
    if (r.message.isEmpty() || r.message == u"Your Message")
        return ReferralRefusal::NoMessage;
    if (r.friendName.isEmpty() || r.friendName == u"Friend's Name")
        return ReferralRefusal::NoFriendName;
    return ReferralRefusal::None;
}

QString ReferralRefusalMessage(ReferralRefusal refusal)
{
    switch (refusal) {
    case ReferralRefusal::SameAddresses:
        return u"Please Enter Distinct Email Addresses"_s;
    case ReferralRefusal::ImproperAddress:
        return u"Please Enter Proper Email Address"_s;
    case ReferralRefusal::NoName:
        return u"Please Enter Your Name"_s;
    case ReferralRefusal::NoMessage:
        return u"Please Enter Your Message"_s;
    case ReferralRefusal::NoFriendName:
        return u"Please Enter Your Friend's Name"_s;
    case ReferralRefusal::None:
        break;
    }
    return QString();
}
