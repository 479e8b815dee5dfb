// SPDX-License-Identifier: GPL-3.0-or-later
#include "htmlentities.h"

#include <QHash>
#include <QRegularExpression>

#include <array>
#include <optional>

namespace {

// The named references of HTML 4 for U+00A0..U+00FF, in code point order.
const std::array<const char *, 96> Latin1Names = {
    "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy", "ordf", "laquo",
    "not", "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para", "middot",
    "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",
    "Atilde", "Auml", "Aring", "AElig", "Ccedil", "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute",
    "Icirc", "Iuml", "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times", "Oslash",
    "Ugrave", "Uacute", "Ucirc", "Uuml", "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc", "atilde",
    "auml", "aring", "aelig", "ccedil", "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc",
    "iuml", "eth", "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "divide", "oslash", "ugrave",
    "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml",
};

struct NamedCharacter
{
    const char *name;
    char32_t character;
};

// The other named references of HTML 4, and &apos;.
const NamedCharacter OtherNames[] = {
    {"quot", 34}, {"amp", 38}, {"apos", 39}, {"lt", 60}, {"gt", 62}, {"OElig", 338}, {"oelig", 339},
    {"Scaron", 352}, {"scaron", 353}, {"Yuml", 376}, {"fnof", 402}, {"circ", 710}, {"tilde", 732},
    {"Alpha", 913}, {"Beta", 914}, {"Gamma", 915}, {"Delta", 916}, {"Epsilon", 917}, {"Zeta", 918},
    {"Eta", 919}, {"Theta", 920}, {"Iota", 921}, {"Kappa", 922}, {"Lambda", 923}, {"Mu", 924}, {"Nu", 925},
    {"Xi", 926}, {"Omicron", 927}, {"Pi", 928}, {"Rho", 929}, {"Sigma", 931}, {"Tau", 932}, {"Upsilon", 933},
    {"Phi", 934}, {"Chi", 935}, {"Psi", 936}, {"Omega", 937}, {"alpha", 945}, {"beta", 946}, {"gamma", 947},
    {"delta", 948}, {"epsilon", 949}, {"zeta", 950}, {"eta", 951}, {"theta", 952}, {"iota", 953},
    {"kappa", 954}, {"lambda", 955}, {"mu", 956}, {"nu", 957}, {"xi", 958}, {"omicron", 959}, {"pi", 960},
    {"rho", 961}, {"sigmaf", 962}, {"sigma", 963}, {"tau", 964}, {"upsilon", 965}, {"phi", 966},
    {"chi", 967}, {"psi", 968}, {"omega", 969}, {"thetasym", 977}, {"upsih", 978}, {"piv", 982},
    {"ensp", 8194}, {"emsp", 8195}, {"thinsp", 8201}, {"zwnj", 8204}, {"zwj", 8205}, {"lrm", 8206},
    {"rlm", 8207}, {"ndash", 8211}, {"mdash", 8212}, {"lsquo", 8216}, {"rsquo", 8217}, {"sbquo", 8218},
    {"ldquo", 8220}, {"rdquo", 8221}, {"bdquo", 8222}, {"dagger", 8224}, {"Dagger", 8225}, {"bull", 8226},
    {"hellip", 8230}, {"permil", 8240}, {"prime", 8242}, {"Prime", 8243}, {"lsaquo", 8249}, {"rsaquo", 8250},
    {"oline", 8254}, {"frasl", 8260}, {"euro", 8364}, {"image", 8465}, {"weierp", 8472}, {"real", 8476},
    {"trade", 8482}, {"alefsym", 8501}, {"larr", 8592}, {"uarr", 8593}, {"rarr", 8594}, {"darr", 8595},
    {"harr", 8596}, {"crarr", 8629}, {"lArr", 8656}, {"uArr", 8657}, {"rArr", 8658}, {"dArr", 8659},
    {"hArr", 8660}, {"forall", 8704}, {"part", 8706}, {"exist", 8707}, {"empty", 8709}, {"nabla", 8711},
    {"isin", 8712}, {"notin", 8713}, {"ni", 8715}, {"prod", 8719}, {"sum", 8721}, {"minus", 8722},
    {"lowast", 8727}, {"radic", 8730}, {"prop", 8733}, {"infin", 8734}, {"ang", 8736}, {"and", 8743},
    {"or", 8744}, {"cap", 8745}, {"cup", 8746}, {"int", 8747}, {"there4", 8756}, {"sim", 8764},
    {"cong", 8773}, {"asymp", 8776}, {"ne", 8800}, {"equiv", 8801}, {"le", 8804}, {"ge", 8805},
    {"sub", 8834}, {"sup", 8835}, {"nsub", 8836}, {"sube", 8838}, {"supe", 8839}, {"oplus", 8853},
    {"otimes", 8855}, {"perp", 8869}, {"sdot", 8901}, {"lceil", 8968}, {"rceil", 8969}, {"lfloor", 8970},
    {"rfloor", 8971}, {"lang", 9001}, {"rang", 9002}, {"loz", 9674}, {"spades", 9824}, {"clubs", 9827},
    {"hearts", 9829}, {"diams", 9830},
};

const QHash<QString, char32_t> &namedCharacters()
{
    static const QHash<QString, char32_t> table = [] {
        QHash<QString, char32_t> names;
        for (std::size_t index = 0; index < Latin1Names.size(); ++index)
            names.insert(QString::fromLatin1(Latin1Names.at(index)), char32_t(0xA0 + index));
        for (const NamedCharacter &named : OtherNames)
            names.insert(QString::fromLatin1(named.name), named.character);
        return names;
    }();
    return table;
}

bool isDigit(QChar c, bool hex)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (hex && ((u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')));
}

// The character of a numeric reference's digits ("233" or "xE9"); U+FFFD for
// a number that is no character, nothing for digits that are no number.
std::optional<char32_t> numericCharacter(QStringView digits)
{
    const bool hex = digits.startsWith(QLatin1Char('x')) || digits.startsWith(QLatin1Char('X'));
    if (hex)
        digits = digits.mid(1);
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar digit : digits) {
        if (!isDigit(digit, hex))
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, hex ? 16 : 10);
    if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return U'\uFFFD';
    return char32_t(value);
}

std::optional<char32_t> referencedCharacter(QStringView name)
{
    if (name.startsWith(QLatin1Char('#')))
        return numericCharacter(name.mid(1));
    const auto found = namedCharacters().constFind(name.toString());
    if (found == namedCharacters().constEnd())
        return std::nullopt;
    return *found;
}

} // namespace

QString DecodeHtmlEntities(const QString &text)
{
    // Longer than every name of the table; longer numbers are no character.
    constexpr qsizetype LongestReference = 32;
    QString decoded;
    decoded.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'), pos);
        if (amp < 0)
            break;
        decoded += QStringView(text).mid(pos, amp - pos);
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), amp + 1);
        const std::optional<char32_t> character =
            semicolon > amp + 1 && semicolon - amp <= LongestReference
                ? referencedCharacter(QStringView(text).mid(amp + 1, semicolon - amp - 1))
                : std::nullopt;
        if (character) {
            decoded += QString::fromUcs4(&*character, 1);
            pos = semicolon + 1;
        } else {
            decoded += QLatin1Char('&');
            pos = amp + 1;
        }
    }
    decoded += QStringView(text).mid(pos);
    return decoded;
}

QString PlainTextOfHtml(const QString &html)
{
    static const QRegularExpression breakTag(QStringLiteral("<\\s*/?\\s*(br|p|div|li|tr|td|h[1-6])\\b[^>]*>"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression otherTag(QStringLiteral("<[a-zA-Z/!?][^<>]*>"));
    static const QRegularExpression space(QStringLiteral("[\\s\\x{00A0}]+"));
    QString text = html;
    text.replace(breakTag, QStringLiteral(" "));
    text.replace(otherTag, QString());
    text = DecodeHtmlEntities(text);
    return text.replace(space, QStringLiteral(" ")).trimmed();
}
