#pragma once

#include <QRegularExpression>
#include <QStringList>

// The program writes American English ("Colors" in its captions, "honored" in
// its prose). These are the beginnings of words that give a British hand away,
// matched at the start of a word in any case.
inline const QStringList &britishSpellings()
{
    static const QStringList forms{
        QStringLiteral("colour"),    QStringLiteral("honour"),    QStringLiteral("humour"),
        QStringLiteral("favour"),    QStringLiteral("behaviour"), QStringLiteral("labour"),
        QStringLiteral("vigour"),    QStringLiteral("armour"),    QStringLiteral("neighbour"),
        QStringLiteral("harbour"),   QStringLiteral("splendour"), QStringLiteral("rumour"),
        QStringLiteral("endeavour"), QStringLiteral("valour"),    QStringLiteral("odour"),
        QStringLiteral("centre"),    QStringLiteral("theatre"),   QStringLiteral("sceptre"),
        QStringLiteral("fibre"),     QStringLiteral("travell"),   QStringLiteral("jewellery"),
        QStringLiteral("judgement"), QStringLiteral("grey"),      QStringLiteral("plough"),
        QStringLiteral("defence"),   QStringLiteral("offence"),   QStringLiteral("whilst"),
        QStringLiteral("amongst"),   QStringLiteral("realise"),   QStringLiteral("recognise"),
        QStringLiteral("organise"),  QStringLiteral("apologise"), QStringLiteral("sympathise"),
        QStringLiteral("sceptic"),   QStringLiteral("programme"), QStringLiteral("mould"),
        QStringLiteral("smoulder"),  QStringLiteral("worshipp"),  QStringLiteral("organisation")};
    return forms;
}

// The British forms that text uses, each once.
inline QStringList britishSpellingsIn(const QString &text)
{
    QStringList found;
    for (const QString &form : britishSpellings()) {
        const QRegularExpression start(QStringLiteral("\\b") + form,
                                       QRegularExpression::CaseInsensitiveOption);
        if (text.contains(start))
            found.append(form);
    }
    return found;
}
