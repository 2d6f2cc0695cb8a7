#pragma once

#include "referral/recommendation.h"

#include <QString>

// Why the "Refer A Friend" form refuses to send, checked in this order; None
// when it may go. The values are the boxes as sent, blanks already trimmed.
enum class ReferralRefusal {
    None,
    BlankInAddress,  // an address holds a blank or a control character, its hint aside
    SameAddresses,   // the two e-mail addresses are one (sameAddress)
    ImproperAddress, // an address without "@" or without "."
    NoName,          // empty, or still the hint "Your Name"
    NoMessage,       // empty, or the bare hint "Your Message"
    NoFriendName,    // empty, or still the hint "Friend's Name"
};

ReferralRefusal checkReferral(const Recommendation &recommendation);

// True when two addresses are one as mail systems read them: letter case
// aside, and whether an accented letter was typed as one character or as a
// letter and its accent (compared after NFC normalisation and case folding).
bool sameAddress(const QString &first, const QString &second);

// The message box text of a refusal; empty for None.
QString referralRefusalMessage(ReferralRefusal refusal);
