#include "referral/referralcheck.h"

#include "referral/formtext.h"

using namespace Qt::StringLiterals;

namespace {

// One spelling for every way of typing the same address. Folding may undo
// the composition, so the folded text is composed again.
QString comparable(const QString &address)
{
    return address.normalized(QString::NormalizationForm_D)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C);
}

// An address box's hint holds blanks of its own; it is refused later as no address.
bool addressHoldsBlank(const QString &address, QStringView hint)
{
    return address != hint && holdsBlankOrControl(address);
}

} // namespace

bool sameAddress(const QString &first, const QString &second)
{
    return comparable(first) == comparable(second);
}

ReferralRefusal checkReferral(const Recommendation &r)
{
    // The boxes refuse a blank as it is typed, pasted or dropped; text set by
    // other means (an accessibility client, an input method) is checked here.
    if (addressHoldsBlank(r.email, u"Your Email Address")
        || addressHoldsBlank(r.friendEmail, u"Friend's Email Address"))
        return ReferralRefusal::BlankInAddress;
    if (sameAddress(r.email, r.friendEmail))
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

QString referralRefusalMessage(ReferralRefusal refusal)
{
    switch (refusal) {
    case ReferralRefusal::BlankInAddress: return u"Email Address Cannot Contain Space"_s;
    case ReferralRefusal::SameAddresses: return u"Please Enter Distinct Email Addresses"_s;
    case ReferralRefusal::ImproperAddress: return u"Please Enter Proper Email Address"_s;
    case ReferralRefusal::NoName: return u"Please Enter Your Name"_s;
    case ReferralRefusal::NoMessage: return u"Please Enter Your Message"_s;
    case ReferralRefusal::NoFriendName: return u"Please Enter Your Friend's Name"_s;
    case ReferralRefusal::None: break;
    }
    return QString();
}
