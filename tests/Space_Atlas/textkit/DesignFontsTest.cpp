/*
 * Checks how design text styles and font names turn into QFont objects, kerning and button styles.
 * Font lookups take a FontAvailability, and most tests pass a fake one, so the choice between a
 * named font and the system font does not depend on the machine. The tests of the installed fonts
 * use the real one and need DejaVu Sans to be present. Sizes are compared through
 * SystemFonts::designSize, in design points rather than in Qt point sizes.
 */
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/FontsFactory.h"
#include "Space_Atlas/textkit/QZFont.h"
#include "Space_Atlas/textkit/SystemFonts.h"
#include "Space_Atlas/textkit/TextFormats.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/CustomButtonStyle.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <set>

namespace {

// Answers from a fixed list of PostScript names instead of the fonts of this machine.
class FakeFontAvailability : public FontAvailability {
public:
    FakeFontAvailability(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            m_names.insert(QString::fromLatin1(name));
    }
    // Only the PostScript name counts; family and weight are ignored. A test therefore has to list
    // the exact face, such as "PublicSans-Bold", and not just the family.
    bool hasFont(const NamedFont& font) const override { return m_names.count(font.postScriptName) > 0; }

private:
    std::set<QString> m_names;
};

void expectFont(const QFont& font, const QString& family, QFont::Weight weight, double designSize)
{
    EXPECT_EQ(font.family(), family);
    EXPECT_EQ(font.weight(), weight);
    EXPECT_DOUBLE_EQ(SystemFonts::designSize(font), designSize);
}

// The text attributes carry the style's plain kern, while the button style carries that kern plus
// the correction. For style7 this is -0.26 - 0.83 = -1.09, for style28 -0.1109 + 0.01 = -0.1009.
// Styles without a correction, such as style0, show the same number in both.
TEST(FigmaTextStyle, KernCorrectionsAddOnlyToTheButtonKern)
{
    struct Case {
        FigmaTextStyle style;
        float attributesKern;
        float buttonKern;
    };
    for (const Case& c :
        { Case { FigmaTextStyle::style7, -0.26f, -1.09f }, Case { FigmaTextStyle::style11, -0.26f, -1.26f },
            Case { FigmaTextStyle::style28, -0.1109f, -0.1009f },
            Case { FigmaTextStyle::style32, -0.31f, -0.23f }, Case { FigmaTextStyle::style0, -0.31f, -0.31f },
            Case { FigmaTextStyle::style30, 0.07f, -0.15f },
            // A kern of 0 is a kern: both shapes carry it.
            Case { FigmaTextStyle::style3, 0.0f, 0.0f } }) {
        SCOPED_TRACE(c.style.rawValue());
        const std::optional<float> attributesKern = TextFormats::kern(c.style.attributes());
        ASSERT_TRUE(attributesKern.has_value());
        EXPECT_NEAR(*attributesKern, c.attributesKern, 1e-5);
        // A new button for each case, so that no kern or font is left over from the style before.
        CustomButtonStyle button;
        c.style.buttonStyle()->apply(button);
        ASSERT_TRUE(button.text().kern().has_value());
        EXPECT_NEAR(*button.text().kern(), c.buttonKern, 1e-5);
        EXPECT_EQ(button.text().font(), c.style.data().font());
    }

    // Looks through all styles, since the table above holds only a sample: 31 and 33 are corrected
    // too but have no row there.
    std::set<int> corrected;
    for (FigmaTextStyle style : FigmaTextStyle::allCases()) {
        if (style.kernCorrection() != 0)
            corrected.insert(style.rawValue());
    }
    EXPECT_EQ(corrected, (std::set<int> { 7, 11, 28, 30, 31, 32, 33 }));
}

TEST(FigmaTextStyle, ButtonStyleIsFontThenKern)
{
    // The cast gives null when the button style is not a compound, so the ASSERT has to come
    // before the modifiers are read. The size check guards the two indexed reads in the same way.
    const auto compound = std::dynamic_pointer_cast<const CompoundCustomButtonStyleModifier>(
        FigmaTextStyle(FigmaTextStyle::style7).buttonStyle());
    ASSERT_TRUE(compound);
    ASSERT_EQ(compound->modifiers().size(), 2u);
    const auto first
        = std::dynamic_pointer_cast<const CustomButtonStyleDefaultModifier>(compound->modifiers()[0]);
    const auto second
        = std::dynamic_pointer_cast<const CustomButtonStyleDefaultModifier>(compound->modifiers()[1]);
    ASSERT_TRUE(first && second);
    // The order is fixed as well as the content: the font is applied first and the kern after it.
    EXPECT_EQ(first->modifierCase(), CustomButtonStyleDefaultModifier::Case::font);
    EXPECT_EQ(second->modifierCase(), CustomButtonStyleDefaultModifier::Case::kern);
}

TEST(FigmaTextStyle, RecordsAndCases)
{
    const TextStyleData style7 = FigmaTextStyle(FigmaTextStyle::style7).data();
    EXPECT_EQ(style7.name, QStringLiteral("SF Pro Display"));
    EXPECT_EQ(style7.weight, FigmaFontWeight::semibold);
    EXPECT_EQ(style7.lineHeight, 27.0);
    // The record names SF Pro Display, but the font made from it is the system family. Only the
    // weight and the size carry over.
    expectFont(FigmaTextStyle(FigmaTextStyle::style7).attributes().font(), SystemFonts::family(),
        QFont::DemiBold, 14);
    EXPECT_EQ(FigmaTextStyle(FigmaTextStyle::style14).data(), FigmaTextStyle(FigmaTextStyle::style19).data());
    // Two styles can share one record and still differ as buttons: style32 has a kern correction
    // and style0 has none, so the correction belongs to the style and not to its data.
    EXPECT_EQ(FigmaTextStyle(FigmaTextStyle::style0).data(), FigmaTextStyle(FigmaTextStyle::style32).data());

    const auto all = FigmaTextStyle::allCases();
    ASSERT_EQ(all.size(), 34u);
    // The position in the list equals the raw value, without gaps, from 0 to 33.
    for (int raw = 0; raw < 34; ++raw)
        EXPECT_EQ(all[size_t(raw)].rawValue(), raw);
    EXPECT_EQ(FigmaTextStyle::fromRawValue(33), FigmaTextStyle::style33);
    EXPECT_FALSE(FigmaTextStyle::fromRawValue(34).has_value());
    EXPECT_FALSE(FigmaTextStyle::fromRawValue(-1).has_value());
}

TEST(TextStyleData, OnlyTheTwoShippedFamiliesLoadANamedFont)
{
    const FakeFontAvailability both { "AzeretMono-Medium", "PublicSans-Bold" };
    const FakeFontAvailability none {};
    const QString system = SystemFonts::family();
    struct Case {
        const char* family;
        FigmaFontWeight weight;
        // Held by reference, so the two fakes above must outlive the table.
        const FontAvailability& availability;
        QString expectedFamily;
        QFont::Weight expectedWeight;
    };
    // A named font needs a family known to makeFont and the exact face to be available. Azeret
    // Mono in bold falls back although its medium face is present, and "public sans" falls back
    // because the family name is matched with its case. Each fallback keeps the requested weight,
    // so a missing bold face still gives a bold system font.
    for (const Case& c : {
             Case {
                 "Azeret Mono", FigmaFontWeight::medium, both, QStringLiteral("Azeret Mono"), QFont::Medium },
             Case { "Azeret Mono", FigmaFontWeight::medium, none, system, QFont::Medium },
             Case { "Azeret Mono", FigmaFontWeight::bold, both, system, QFont::Bold },
             Case { "Public Sans", FigmaFontWeight::bold, both, QStringLiteral("Public Sans"), QFont::Bold },
             Case { "Public Sans", FigmaFontWeight::bold, none, system, QFont::Bold },
             Case { "public sans", FigmaFontWeight::bold, both, system, QFont::Bold },
             Case { "SF Pro Text", FigmaFontWeight::heavy, both, system, QFont::ExtraBold },
             Case { "Roboto", FigmaFontWeight::light, both, system, QFont::Light },
             Case { "Comic Serif", FigmaFontWeight::regular, both, system, QFont::Normal },
         }) {
        SCOPED_TRACE(c.family);
        expectFont(TextStyleData::makeFont(QString::fromLatin1(c.family), c.weight, 28, c.availability),
            c.expectedFamily, c.expectedWeight, 28);
    }
}

TEST(FontsFactory, FallbackChainsEndInASystemFont)
{
    using Name = FontsFactory::FontName;
    const QString system = SystemFonts::family();
    const QString neue = QStringLiteral("Helvetica Neue");
    const QString helvetica = QStringLiteral("Helvetica");
    struct Case {
        Name name;
        // Held by value, so each row brings its own set of available faces.
        FakeFontAvailability availability;
        QString expectedFamily;
        QFont::Weight expectedWeight;
    };
    // Each name tries its faces in order and takes the first one available. The weight follows the
    // face found, not the name asked for: helveticaNeueMedium becomes bold when only
    // Helvetica-Bold exists, then medium again in the system font. helveticaNeueLight is light
    // only with its own face and normal in every later step.
    const Case cases[] = {
        { Name::helveticaNeueMedium, { "HelveticaNeue-Medium", "Helvetica-Bold" }, neue, QFont::Medium },
        { Name::helveticaNeueMedium, { "Helvetica-Bold" }, helvetica, QFont::Bold },
        { Name::helveticaNeueMedium, {}, system, QFont::Medium },
        { Name::helveticaNeueLight, { "HelveticaNeue-Light", "HelveticaNeue" }, neue, QFont::Light },
        { Name::helveticaNeueLight, { "HelveticaNeue", "Helvetica" }, neue, QFont::Normal },
        { Name::helveticaNeueLight, { "Helvetica" }, helvetica, QFont::Normal },
        { Name::helveticaNeueLight, {}, system, QFont::Normal },
        { Name::helveticaNeueBold, {}, system, QFont::Bold },
        { Name::lucidaGrande, { "LucidaGrande" }, QStringLiteral("Lucida Grande"), QFont::Normal },
        { Name::lucidaGrande, {}, system, QFont::Normal },
        { Name::helveticaBold, {}, system, QFont::Bold },
        { Name::systemMedium, { "Helvetica" }, system, QFont::Medium },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.name));
        expectFont(
            FontsFactory::fontWithName(c.name, 18, c.availability), c.expectedFamily, c.expectedWeight, 18);
    }
}

TEST(FontsFactory, RawValuesAndRepeatability)
{
    EXPECT_EQ(FontsFactory::fontNameFromRawValue(9), FontsFactory::FontName::boldSystem);
    EXPECT_FALSE(FontsFactory::fontNameFromRawValue(10).has_value());
    EXPECT_FALSE(FontsFactory::fontNameFromRawValue(-1).has_value());
    // A raw value outside 0 to 9 is no error here and gives the regular system font in the
    // requested size.
    EXPECT_EQ(FontsFactory::fontWithName(42, 12), SystemFonts::font(12));
    EXPECT_EQ(FontsFactory::regularFontWithSize(14), FontsFactory::regularFontWithSize(14));
    EXPECT_EQ(QZFont::QZBoldFontWithSize(11), SystemFonts::boldFont(11));
}

TEST(FontAvailability, InstalledMeansTheFamilyItselfNotASubstitute)
{
    const FontAvailability& installed = FontAvailability::installed();
    // fontconfig would hand out a look-alike for these names; they are still not installed.
    EXPECT_FALSE(installed.hasFont(*NamedFont::withPostScriptName(QStringLiteral("Helvetica"))));
    EXPECT_FALSE(installed.hasFont(*NamedFont::withPostScriptName(QStringLiteral("HelveticaNeue-Light"))));
    // This check needs DejaVu Sans Bold on the machine that runs the tests.
    EXPECT_TRUE(
        installed.hasFont({ QStringLiteral("DejaVuSans-Bold"), QStringLiteral("DejaVu Sans"), QFont::Bold }));
    // Having the family is not enough: the requested weight must exist in it too.
    EXPECT_FALSE(installed.hasFont(
        { QStringLiteral("DejaVuSans-Black"), QStringLiteral("DejaVu Sans"), QFont::Black }));
    // Only names in the built-in list can be looked up; others give nothing, whether or not the
    // font is installed.
    EXPECT_FALSE(NamedFont::withPostScriptName(QStringLiteral("Arial")).has_value());
}

TEST(SystemFonts, DesignPointsAreLogicalPixels)
{
    const QFont font = SystemFonts::font(13);
    EXPECT_DOUBLE_EQ(SystemFonts::designSize(font), 13);
    EXPECT_TRUE(SystemFonts::isSystemFont(font));
    EXPECT_FALSE(SystemFonts::isSystemFont(QFont(QStringLiteral("DejaVu Serif"))));
    // 96 logical dpi (the image default): a 16-point design font is 16 pixels high per em.
    QImage image(10, 10, QImage::Format_ARGB32);
    // Taken as ordinary points, 16 at 96 dpi would be 16 * 96 / 72, about 21 pixels, so this fails
    // if the design size is passed on as a plain point size.
    EXPECT_EQ(QFontInfo(SystemFonts::font(16)).pixelSize(), 16);
    // The painter resolves the font against the image's own resolution, which must lead to the
    // same height.
    QPainter painter(&image);
    painter.setFont(SystemFonts::font(16));
    EXPECT_EQ(painter.fontInfo().pixelSize(), 16);
}

TEST(QZFont, TextDrawPreparationTurnsSmoothingOff)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setFont(QZFont::QZFontWithSize(13));
    QZFont::prepareCurrentContextForTextDraw(painter);
    // The style strategy is a set of flags, so the one flag is masked out and others may be set
    // beside it.
    EXPECT_TRUE(painter.font().styleStrategy() & QFont::NoSubpixelAntialias);
    // Preparing the painter replaces its font, and the design size has to survive that.
    EXPECT_DOUBLE_EQ(SystemFonts::designSize(painter.font()), 13);
}

} // namespace
