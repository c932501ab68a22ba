// A teacher's molecule in the molecule view: atoms of the elements beyond the five in their own
// colours, the angle's bonds white. Runs under Xvfb with Mesa. QUELLIX_DECK_PICTURES names a
// folder that keeps the frames, labels shown, to look at.

#include "DeckFixture.h"
#include "ViewPicture.h"

#include "deck/DeckReader.h"
#include "deck/DeckScene.h"
#include "deck/RdkitModel.h"
#include "scene/Element.h"
#include "scene/ElementTable.h"
#include "scene/Material.h"

#include <QDir>
#include <QtTest>

using namespace picture;

namespace {

const QSize kSize(400, 400);
constexpr int kTolerance = 6;

QVector3D ToVector(const CPos& p) {
    return QVector3D(float(p.x), float(p.y), float(p.z));
}

// The colour of a sphere of this colour where the ray through its centre meets it.
QVector3D CentreColour(const QVector3D& colour, const CPos& centre) {
    const QVector3D normal = -Eye(ToVector(centre)).normalized();
    const double nDotL = QVector3D::dotProduct(normal, kLight.normalized());
    const QVector3D half = (kLight.normalized() + kToViewer).normalized();
    const double specular =
        nDotL > 0.0 ? std::pow(std::max(0.0f, QVector3D::dotProduct(normal, half)), kShininess)
                    : 0.0;
    const QVector3D lit = Lit(colour, nDotL) + QVector3D(1, 1, 1) * float(255.0 * specular);
    return QVector3D(std::min(lit.x(), 255.0f), std::min(lit.y(), 255.0f),
                     std::min(lit.z(), 255.0f));
}

} // namespace

class TestDeckScenePicture : public QObject {
    Q_OBJECT

private slots:
    void otherElementsInTheirColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("atomicNumber");
        // Angles: no cage hides the atoms.
        QTest::newRow("sulfur") << "Hydrogen sulfide" << 16;
        QTest::newRow("chlorine") << "Dichloromethane" << 17;
        QTest::newRow("aromatic sulfur") << "Thiophene angle" << 16;
    }
    void otherElementsInTheirColours() {
        QFETCH(QString, name);
        QFETCH(int, atomicNumber);
        const auto view = MakeView(kSize);
        QVERIFY(view->isValid());
        const SDeckRow row = FixtureRow(name);
        CMolecule& scene = view->Molecule();
        QCOMPARE(BuildDeckScene(row, ModelMolecule(row).geometry, scene), QString());
        scene.Center();
        scene.Normalize();

        const QString keep = qEnvironmentVariable("QUELLIX_DECK_PICTURES");
        if (!keep.isEmpty())
            QVERIFY(Grab(*view).save(QDir(keep).filePath(name + QStringLiteral(".png"))));

        view->ShowLabels(false);
        const QImage image = Grab(*view);
        QVERIFY(!scene.m_listOtherAtoms.empty());
        for (const auto& atom : scene.m_listOtherAtoms) {
            QCOMPARE(atom->m_nAtomicNumber, atomicNumber);
            const auto& colour = FindElementStyle(atomicNumber)->colour;
            const QVector3D expected =
                CentreColour(QVector3D(colour[0], colour[1], colour[2]), atom->m_pos);
            const QPointF centre = Project(Eye(ToVector(atom->m_pos)), kSize);
            QVERIFY2(Near(PixelAt(image, centre), expected, kTolerance),
                     qPrintable(Describe(PixelAt(image, centre)) + QStringLiteral(" for ") +
                                Describe(expected)));
            // Not one of the five's colours.
            for (int e = 0; e < CMolecule::kElementCount; ++e) {
                const float* diffuse = kMoleculeMaterials[e].diffuse;
                const QVector3D five =
                    CentreColour(QVector3D(diffuse[0], diffuse[1], diffuse[2]), atom->m_pos);
                QVERIFY(!Near(PixelAt(image, centre), five, kTolerance));
            }
        }
    }

    // The angle's two bonds are drawn white along their whole length: its plane faces the view.
    void angleBondsWhite() {
        const auto view = MakeView(kSize);
        QVERIFY(view->isValid());
        const SDeckRow row = FixtureRow(QStringLiteral("Carbon dioxide"));
        const SMoleculeFacts facts = ModelMolecule(row);
        CMolecule& scene = view->Molecule();
        QCOMPARE(BuildDeckScene(row, facts.geometry, scene), QString());
        scene.Center();
        scene.Normalize();
        view->ShowLabels(false);
        const QImage image = Grab(*view);
        const auto isWhite = [](QRgb c) {
            return std::max({qRed(c), qGreen(c), qBlue(c)}) -
                           std::min({qRed(c), qGreen(c), qBlue(c)}) <=
                       kTolerance &&
                   qRed(c) > 100;
        };
        QCOMPARE(scene.m_listHighlightRods.size(), std::size_t(4));
        for (const auto& rod : scene.m_listHighlightRods) {
            // Beyond the atoms' spheres, a quarter and three quarters of the way along.
            for (const double t : {0.4, 0.6}) {
                const CPos p = rod->m_posFrom + t * (rod->m_posTo - rod->m_posFrom);
                QVERIFY2(isWhite(PixelAt(image, Project(Eye(ToVector(p)), kSize))),
                         qPrintable(Describe(PixelAt(image, Project(Eye(ToVector(p)), kSize)))));
            }
        }
    }
};

QTEST_MAIN(TestDeckScenePicture)
#include "tst_deckscene_picture.moc"
