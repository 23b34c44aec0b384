// Writes the two short user guides of the realistic simulation window (English and Turkish) as
// PDF files into resources/docs, where the simulation library embeds them. Run by hand after
// changing the text, then commit the PDFs:
//
//   QT_QPA_PLATFORM=offscreen build/tools/make_simulation_guides [output folder]

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

// Holds plain pointers to string literals, so a Guide owns nothing and can be constant data.
// writeGuide() reads fileName as Latin-1 but title and html as UTF-8; keep file names to plain
// ASCII, and put accented letters only in the other two.
struct Guide
{
    const char *fileName;
    const char *title;
    const char *html;
};

// Put in front of the html of both guides, so a change here alters both PDFs. It is decoded as
// Latin-1, unlike the guide text, and should therefore stay plain ASCII. Use only rules that the
// rich text engine of Qt supports, which is a small part of CSS.
const char *const kStyle =
    "<style>"
    "h1 { color: #e18210; font-size: 20pt; margin-bottom: 4pt; }"
    "h2 { color: #b86a0c; font-size: 13pt; margin-top: 12pt; margin-bottom: 2pt; }"
    "p, li { font-size: 10pt; line-height: 130%; }"
    "p.lead { color: #555555; font-size: 10pt; }"
    "</style>";

// The compiler joins the pieces of the text without adding anything between them, so a piece that
// ends in the middle of a sentence needs its trailing space or two words run together. The
// characters &, < and > have to be written as entities where they are meant as text, as in
// "EMITTERS &amp; DRIVER". The seven numbered sections have counterparts in kTurkish; change both
// together to keep the guides alike.
const Guide kEnglish = {
    "simulation_guide_en.pdf", "Halvora ILO Simulation Guide",
    "<h1>Halvora ILO &mdash; Simulation Guide</h1>"
    "<p class='lead'>How to preview a patched installation as a camera on site would see it.</p>"
    "<h2>1. Opening the simulation</h2>"
    "<p>Patch your LEDs first, then press <b>Simulation</b> in the main window. The window shows "
    "the background images of the patch with every LED drawn at its place, and it follows every "
    "frame that the controller sends to the outputs. Pressing <b>Simulation</b> again after "
    "changing the patch rebuilds the LED model.</p>"
    "<h2>2. Moving around</h2>"
    "<ul><li>Mouse wheel: zoom in and out about the mouse pointer.</li>"
    "<li>Middle mouse button: drag to pan the view.</li>"
    "<li>The side panel scrolls with the wheel; sliders, spin boxes and lists only react to the "
    "wheel once they have been clicked, so scrolling never changes a value by accident.</li></ul>"
    "<h2>3. Clusters</h2>"
    "<p>Every patch group is a cluster with its own fixture and parameters. Choose the cluster "
    "to edit under <b>CLUSTER BEING EDITED</b>, or <b>All Clusters (edit together)</b> to change "
    "them all at once. <b>Copy this fixture to all clusters</b> gives every cluster the fixture "
    "and parameters of the one shown.</p>"
    "<h2>4. The LED fixture</h2>"
    "<ul><li><b>Library&hellip;</b> picks the fixture or pixel IC used on site.</li>"
    "<li><b>Reset</b> restores the chosen fixture's own parameters; aim direction, power feed, "
    "age, ambient temperature, white balance and shutter stay as they are.</li>"
    "<li><b>Save as&hellip;</b> stores the current parameters as a custom fixture in your own "
    "library.</li></ul>"
    "<p>A fixture whose parameters differ from its library values is marked "
    "<i>(modified)</i>. Warnings about the installation (for example voltage drop on long "
    "feeds) appear below the fixture, together with the estimated power and load.</p>"
    "<h2>5. Parameters</h2>"
    "<p>The sections <b>EMITTERS &amp; DRIVER</b>, <b>OPTICS</b>, <b>ELECTRICAL &amp; "
    "ENVIRONMENT</b> and <b>CAMERA</b> open and close with a click on their title. The small "
    "<b>i</b> button next to a control explains what it does. Controls that do not apply to the "
    "chosen fixture are hidden: beam controls only appear for wash and hybrid fixtures, "
    "luminance only for direct-view and hybrid fixtures.</p>"
    "<h2>6. Night view</h2>"
    "<p><b>Night Cycle (AI)</b> turns a daytime photo of the facade into a night scene with a "
    "local AI service. Save or open a project first: the converted frames are stored with it.</p>"
    "<h2>7. What is kept</h2>"
    "<p>The clusters, fixtures and parameters are saved next to the patch and restored the next "
    "time the simulation opens. Your last choice is also kept for new patches.</p>"};

// Has the same seven sections in the same order as kEnglish. The names of buttons and panel
// sections stay in English inside the bold tags, while the text around them is translated. The
// letters outside ASCII reach the PDF correctly only if the compiler keeps these literals as
// UTF-8, because writeGuide() decodes them with fromUtf8().
const Guide kTurkish = {
    "simulation_guide_tr.pdf", "Halvora ILO Simülasyon Kılavuzu",
    "<h1>Halvora ILO &mdash; Simülasyon Kılavuzu</h1>"
    "<p class='lead'>Patch edilmiş bir kurulumu sahadaki bir kameranın göreceği gibi önizleme.</p>"
    "<h2>1. Simülasyonu açmak</h2>"
    "<p>Önce LED'lerinizi patch edin, ardından ana penceredeki <b>Simulation</b> düğmesine "
    "basın. Pencere, patch'in arka plan görüntülerini her LED kendi yerinde olacak şekilde "
    "gösterir ve kontrolcünün çıkışlara gönderdiği her kareyi izler. Patch'i değiştirdikten "
    "sonra <b>Simulation</b> düğmesine yeniden basmak LED modelini yeniden kurar.</p>"
    "<h2>2. Görünümde gezinmek</h2>"
    "<ul><li>Fare tekerleği: fare imlecinin bulunduğu nokta etrafında yakınlaştırır ve "
    "uzaklaştırır.</li>"
    "<li>Orta fare düğmesi: sürükleyerek görünümü kaydırır.</li>"
    "<li>Yan panel tekerlekle kayar; kaydırıcılar, sayı kutuları ve listeler ancak "
    "tıklandıktan sonra tekerleğe tepki verir, böylece kaydırırken hiçbir değer yanlışlıkla "
    "değişmez.</li></ul>"
    "<h2>3. Kümeler</h2>"
    "<p>Her patch grubu, kendi armatürü ve parametreleri olan bir kümedir. Düzenlenecek kümeyi "
    "<b>CLUSTER BEING EDITED</b> altında seçin ya da hepsini birlikte değiştirmek için "
    "<b>All Clusters (edit together)</b> seçeneğini kullanın. <b>Copy this fixture to all "
    "clusters</b>, gösterilen kümenin armatürünü ve parametrelerini tüm kümelere verir.</p>"
    "<h2>4. LED armatürü</h2>"
    "<ul><li><b>Library&hellip;</b> sahada kullanılan armatürü veya piksel entegresini "
    "seçer.</li>"
    "<li><b>Reset</b> seçili armatürün kendi parametrelerini geri yükler; yönlendirme, besleme, "
    "yaş, ortam sıcaklığı, beyaz dengesi ve enstantane olduğu gibi kalır.</li>"
    "<li><b>Save as&hellip;</b> geçerli parametreleri kendi kütüphanenizde özel bir armatür "
    "olarak saklar.</li></ul>"
    "<p>Parametreleri kütüphanedeki değerlerden farklı olan bir armatür <i>(modified)</i> "
    "olarak işaretlenir. Kurulumla ilgili uyarılar (örneğin uzun beslemelerde gerilim düşümü), "
    "tahmini güç ve yük ile birlikte armatürün altında görünür.</p>"
    "<h2>5. Parametreler</h2>"
    "<p><b>EMITTERS &amp; DRIVER</b>, <b>OPTICS</b>, <b>ELECTRICAL &amp; ENVIRONMENT</b> ve "
    "<b>CAMERA</b> bölümleri başlıklarına tıklanarak açılıp kapanır. Bir kontrolün yanındaki "
    "küçük <b>i</b> düğmesi ne işe yaradığını açıklar. Seçili armatüre uymayan kontroller "
    "gizlenir: ışın kontrolleri yalnızca yıkama (wash) ve hibrit armatürlerde, parlaklık ise "
    "yalnızca doğrudan görünen ve hibrit armatürlerde görünür.</p>"
    "<h2>6. Gece görünümü</h2>"
    "<p><b>Night Cycle (AI)</b>, cephenin gündüz fotoğrafını yerel bir yapay zekâ servisiyle "
    "gece sahnesine dönüştürür. Önce bir projeyi kaydedin veya açın: dönüştürülen kareler "
    "projeyle birlikte saklanır.</p>"
    "<h2>7. Neler saklanır</h2>"
    "<p>Kümeler, armatürler ve parametreler patch'in yanına kaydedilir ve simülasyon bir "
    "sonraki açılışta geri yüklenir. Son seçiminiz yeni patch'ler için de saklanır.</p>"};

// Sets up the page first, then builds the text as a document and prints it into the PDF. It
// reports the outcome itself, so the caller only has to combine the results.
bool writeGuide(const Guide &guide, const QDir &folder)
{
    const QString path = folder.filePath(QString::fromLatin1(guide.fileName));
    QPdfWriter writer(path);
    writer.setTitle(QString::fromUtf8(guide.title));
    writer.setCreator(QStringLiteral("Halvora ILO"));
    // Resolution and page layout are set before printing, because the document is broken into
    // pages for the device as it is at that moment. Font sizes are given in points, so the
    // resolution changes the precision of the positions and not the size of the text.
    writer.setResolution(300);
    // The margins are in the order left, top, right, bottom. On A4, 210 x 297 mm, they leave a
    // printable area of 174 x 265 mm.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter));

    QTextDocument document;
    // If this font is not installed, Qt picks another one, and line and page breaks may then
    // differ between machines. A replacement has to contain the Turkish letters.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    // The default font gives the family for all the text, as the style sheet names none. Its 10
    // points apply wherever no rule in kStyle sets a size.
    document.setDefaultFont(font);
    document.setHtml(QString::fromLatin1(kStyle) + QString::fromUtf8(guide.html));
    // No page size was set on the document, so print() lays it out for the pages of the writer and
    // starts new ones as needed.
    document.print(&writer);

    const bool written = QFileInfo(path).size() > 0;
    // The success line goes to standard output and the failure line to standard error, so a script
    // can separate them. The path is shown with the separators of the platform.
    std::fprintf(written ? stdout : stderr, "%s %s\n", written ? "wrote" : "could not write",
                 qPrintable(QDir::toNativeSeparators(path)));
    return written;
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts and text layout need a QGuiApplication, so it has to exist before the first
    // writeGuide() call. No event loop is started, since printing finishes within the call.
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // Arguments are taken from Qt, which has already removed the options it handles itself, such
    // as -platform. The first one left is the output folder, and a relative path counts from the
    // current directory. Further arguments are ignored.
    const QDir folder(args.size() > 1 ? args.at(1)
                                      : QStringLiteral(ILO_SOURCE_DIR "/resources/docs"));
    // mkpath() also creates missing parent folders. A failure ends the tool before either guide is
    // attempted.
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.absolutePath()));
        return 1;
    }
    bool ok = true;
    // writeGuide() stands on the left of the && so that it runs for both guides. With ok first, a
    // failure of the English guide would skip the Turkish one.
    for (const Guide *guide : {&kEnglish, &kTurkish})
        ok = writeGuide(*guide, folder) && ok;
    // One failed guide is enough for exit code 1, even if the other was written.
    return ok ? 0 : 1;
}
