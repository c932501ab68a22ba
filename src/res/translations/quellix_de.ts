<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Please send questions, comments, and suggestions to:</source>
        <translation>Bitte senden Sie Fragen, Kommentare und Vorschläge an:</translation>
    </message>
    <message>
        <source>Quellix grew out of classroom practice with molecular models. Our thanks go to the students and teachers whose questions and suggestions shaped the drill.</source>
        <translation>Quellix ist aus dem Unterricht mit Molekülmodellen entstanden. Wir danken den Schülerinnen, Schülern und Lehrkräften, deren Fragen und Vorschläge die Übung geprägt haben.</translation>
    </message>
    <message>
        <source>About Quellix</source>
        <translation>Über Quellix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Send e-mail to %1</source>
        <translation>E-Mail an %1 senden</translation>
    </message>
    <message>
        <source>The Quellix team</source>
        <translation>Das Quellix-Team</translation>
    </message>
    <message>
        <source>Copyright © The Quellix developers. Provided as is, without any warranty.</source>
        <translation>Copyright © Die Quellix-Entwickler. Bereitgestellt wie besehen, ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>Quellix icon</source>
        <translation>Quellix-Symbol</translation>
    </message>
</context>
<context>
    <name>CAppendFile</name>
    <message>
        <source>the file was removed or replaced</source>
        <translation>die Datei wurde entfernt oder ersetzt</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>sie ist eine benannte Pipe (FIFO), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>sie ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>sie ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>sie ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>ein anderes Programm hält die Datei gesperrt</translation>
    </message>
</context>
<context>
    <name>CCommandLine</name>
    <message>
        <source>--results needs a file name.</source>
        <translation>--results braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>The student name must not contain control characters such as line breaks or tabs.</source>
        <translation>Der Name der Schülerin oder des Schülers darf keine Steuerzeichen wie Zeilenumbrüche oder Tabulatoren enthalten.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;. Quellix speaks %2.</source>
        <translation>Unbekannte Sprache „%1“. Quellix spricht %2.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Append each answer to &lt;file&gt; as one line of comma-separated values. The file is never truncated; a new one starts with a header line.</source>
        <translation>Hängt jede Antwort als eine Zeile kommagetrennter Werte an &lt;Datei&gt; an. Die Datei wird nie gekürzt; eine neue beginnt mit einer Kopfzeile.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Write &lt;name&gt; in the student column of the results file.</source>
        <translation>Schreibt &lt;Name&gt; in die Spalte „student“ der Ergebnisdatei.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Speak the language &lt;code&gt;: en, de, es or fr. Without it, the system&apos;s locale decides.</source>
        <translation>Verwendet die Sprache &lt;Code&gt;: en, de, es oder fr. Ohne diese Option entscheidet die Spracheinstellung des Systems.</translation>
    </message>
    <message>
        <source>Quellix, a drill in reading the 3D geometry of molecules.</source>
        <translation>Quellix, eine Übung im Lesen der räumlichen Geometrie von Molekülen.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--%1 is only used together with --%2.</source>
        <translation>--%1 wird nur zusammen mit --%2 verwendet.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>The file name given with --%1, %2, is not valid in the system&apos;s character encoding.</source>
        <translation>Der mit --%1 angegebene Dateiname, %2, ist in der Zeichenkodierung des Systems ungültig.</translation>
    </message>
    <message>
        <source>--blocks needs a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--blocks braucht eine ganze Zahl von 1 bis %1, nicht &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 to %1, not &apos;%2&apos;.</source>
        <translation>--seed braucht eine ganze Zahl von 0 bis %1, nicht &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Draw from the trials &lt;list&gt;: indexes and ranges such as 0-45,83, or all (0-84).</source>
        <translation>Aus den Aufgaben &lt;Liste&gt; ziehen: Nummern und Bereiche wie 0-45,83, oder all (0-84).</translation>
    </message>
    <message>
        <source>Draw only trials that ask the questions &lt;list&gt;: angle, bonded_atoms, hybridization.</source>
        <translation>Nur Aufgaben mit den Fragen &lt;Liste&gt; ziehen: angle, bonded_atoms, hybridization.</translation>
    </message>
    <message>
        <source>Draw only trials of the molecules &lt;list&gt;, named in English or in the language spoken, in any case, such as Water,Methane,Acetic acid.</source>
        <translation>Nur Aufgaben der Moleküle &lt;Liste&gt; ziehen, englisch oder in der gesprochenen Sprache benannt, in beliebiger Schreibung, etwa Water,Methane,Acetic acid.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>End the drill after &lt;n&gt; blocks of ten answers (1 to 1000), with a last feedback window.</source>
        <translation>Die Übung nach &lt;n&gt; Blöcken zu zehn Antworten beenden (1 bis 1000), mit einem letzten Rückmeldungsfenster.</translation>
    </message>
    <message>
        <source>Draw the same trials and start orientations from the same pool in every run with the same &lt;n&gt; (0 to 4294967295), so that a class gets one sequence. Without it, every run differs.</source>
        <translation>Bei jedem Lauf mit demselben &lt;n&gt; (0 bis 4294967295) dieselben Aufgaben und Startlagen aus demselben Vorrat ziehen, sodass eine Klasse eine Reihenfolge erhält. Ohne diese Option ist jeder Lauf anders.</translation>
    </message>
    <message>
        <source>The drill draws from trials 0-45 when none of --trials, --questions and --molecules is given; otherwise from the set of --trials, or from all 85 trials without it, keeping only the trials that --questions and --molecules name.</source>
        <translation>Die Übung zieht aus den Aufgaben 0-45, wenn weder --trials noch --questions noch --molecules angegeben ist; sonst aus der Menge von --trials oder ohne sie aus allen 85 Aufgaben und behält nur die Aufgaben, die --questions und --molecules nennen.</translation>
    </message>
    <message>
        <source>The name given with --%1, %2, is not valid in the system&apos;s character encoding.</source>
        <translation>Der mit --%1 angegebene Name, %2, ist in der Zeichenkodierung des Systems ungültig.</translation>
    </message>
    <message>
        <source>--deck needs a file name.</source>
        <translation>--deck braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>Drill the trials of the deck &lt;file&gt;, a teacher&apos;s own molecules as comma-separated values, instead of the built-in ones. --trials, --questions and --molecules then choose among the deck&apos;s trials.</source>
        <translation>Übt die Aufgaben des Stapels &lt;Datei&gt; – eigene Moleküle einer Lehrkraft als kommagetrennte Werte – statt der eingebauten. --trials, --questions und --molecules wählen dann unter den Aufgaben des Stapels.</translation>
    </message>
</context>
<context>
    <name>CControlView</name>
    <message>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Key %1, your answer, wrong</source>
        <translation>Taste %1, Ihre Antwort, falsch</translation>
    </message>
    <message>
        <source>Key %1, correct</source>
        <translation>Taste %1, richtig</translation>
    </message>
    <message>
        <source>Key %1, your answer, correct</source>
        <translation>Taste %1, Ihre Antwort, richtig</translation>
    </message>
    <message>
        <source>Press %1 to give this answer</source>
        <translation>Drücken Sie %1, um diese Antwort zu geben</translation>
    </message>
</context>
<context>
    <name>CFeedbackDlg</name>
    <message>
        <source>Accuracy (percent correct)</source>
        <translation>Richtige Antworten (Prozent)</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Block:</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100&#xa0;%</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0&#xa0;%</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Reaction time (seconds)</source>
        <translation>Reaktionszeit (Sekunden)</translation>
    </message>
    <message>
        <source>15 sec</source>
        <translation>15&#xa0;s</translation>
    </message>
    <message>
        <source>0 sec</source>
        <translation>0&#xa0;s</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>The session is complete.</source>
        <translation>Die Sitzung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>No block</source>
        <translation>Kein Block</translation>
    </message>
    <message>
        <source>Block %1: %2 % correct</source>
        <translation>Block %1: %2&#xa0;% richtig</translation>
    </message>
    <message>
        <source>Block %1: %2 seconds</source>
        <translation>Block %1: %2 Sekunden</translation>
    </message>
    <message>
        <source>Block %1: %2 % correct, %3 seconds</source>
        <translation>Block %1: %2&#xa0;% richtig, %3 Sekunden</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>For Help, press F1.</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten.</translation>
    </message>
    <message>
        <source>The help page %1 could not be found.</source>
        <translation>Die Hilfeseite %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: no program to show web pages was found.</source>
        <translation>Die Hilfeseite %1 konnte nicht geöffnet werden: Es wurde kein Programm zum Anzeigen von Webseiten gefunden.</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Fenstergröße ändern</translation>
    </message>
</context>
<context>
    <name>CMoleculeView</name>
    <message>
        <source>ChoosePixelFormat() failed.</source>
        <translation>ChoosePixelFormat() ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>InitPixelFormat() failed.</source>
        <translation>InitPixelFormat() ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>wglCreateContext() failed.</source>
        <translation>wglCreateContext() ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>wglMakeCurrent() failed.</source>
        <translation>wglMakeCurrent() ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Marked: the atom %1.</source>
        <translation>Markiert: das Atom %1.</translation>
    </message>
    <message>
        <source>Marked: the bonds %1 and %2.</source>
        <translation>Markiert: die Bindungen %1 und %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 atoms: %2.</source>
        <translation>%1 Atome: %2.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Richtig: %1.</translation>
    </message>
    <message>
        <source>Wrong: you chose %1; the right answer is %2.</source>
        <translation>Falsch: Sie haben %1 gewählt; richtig ist %2.</translation>
    </message>
</context>
<context>
    <name>CQuellixApp</name>
    <message>
        <source>The results file %1 cannot be opened for appending: %2.

Quellix ends now.</source>
        <translation>Die Ergebnisdatei %1 kann nicht zum Anhängen geöffnet werden: %2.

Quellix wird jetzt beendet.</translation>
    </message>
    <message>
        <source>An answer could not be written to the results file %1: %2.

The drill goes on. Quellix keeps the answers and writes them as soon as the file can be written again.</source>
        <translation>Eine Antwort konnte nicht in die Ergebnisdatei %1 geschrieben werden: %2.

Die Übung geht weiter. Quellix behält die Antworten und schreibt sie, sobald die Datei wieder beschrieben werden kann.</translation>
    </message>
    <message>
        <source>Not all answers could be written to the results file %1: %2.

Answers not written: %3.</source>
        <translation>Nicht alle Antworten konnten in die Ergebnisdatei %1 geschrieben werden: %2.

Nicht geschriebene Antworten: %3.</translation>
    </message>
</context>
<context>
    <name>CReportCommandLine</name>
    <message>
        <source>OUT</source>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>Write the report as a PDF file, without a window.</source>
        <translation>Den Bericht als PDF-Datei schreiben, ohne Fenster.</translation>
    </message>
    <message>
        <source>Write the report as a web page, without a window.</source>
        <translation>Den Bericht als Webseite schreiben, ohne Fenster.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Only this student&apos;s answers.</source>
        <translation>Nur die Antworten dieser Person.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>Only sessions started on this day (YYYY-MM-DD) or later.</source>
        <translation>Nur Sitzungen, die an diesem Tag (YYYY-MM-DD) oder später begannen.</translation>
    </message>
    <message>
        <source>Only sessions started on this day (YYYY-MM-DD) or earlier.</source>
        <translation>Nur Sitzungen, die an diesem Tag (YYYY-MM-DD) oder früher begannen.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>The language of the report: en, de, es or fr.</source>
        <translation>Die Sprache des Berichts: en, de, es oder fr.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>The class report: what the results files of Quellix show about a class.</source>
        <translation>Der Klassenbericht: was die Ergebnisdateien von Quellix über eine Klasse zeigen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Results files of Quellix.</source>
        <translation>Ergebnisdateien von Quellix.</translation>
    </message>
    <message>
        <source>FILE...</source>
        <translation>DATEI...</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>--%1 needs a date as YYYY-MM-DD, not &apos;%2&apos;.</source>
        <translation>--%1 braucht ein Datum als YYYY-MM-DD, nicht „%2“.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;. Quellix speaks %2.</source>
        <translation>Unbekannte Sprache „%1“. Quellix spricht %2.</translation>
    </message>
    <message>
        <source>--until lies before --since.</source>
        <translation>--until liegt vor --since.</translation>
    </message>
    <message>
        <source>No results file is given.</source>
        <translation>Keine Ergebnisdatei angegeben.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>The PDF&apos;s paper: a4 or letter. By default the paper of LC_PAPER&apos;s locale.</source>
        <translation>Das Papier der PDF-Datei: a4 oder letter. Ohne Angabe das Papier des Gebietsschemas von LC_PAPER.</translation>
    </message>
    <message>
        <source>Unknown paper &apos;%1&apos;. The report prints on %2.</source>
        <translation>Unbekanntes Papier „%1“. Der Bericht druckt auf %2.</translation>
    </message>
    <message>
        <source>No student is named &apos;%1&apos; in the files.</source>
        <translation>Keine Schülerin und kein Schüler heißt „%1“ in den Dateien.</translation>
    </message>
    <message>
        <source>%1 Did you mean: %2?</source>
        <translation>%1 Meinten Sie: %2?</translation>
    </message>
    <message>
        <source>Write each student&apos;s grades as a CSV file for a learning platform&apos;s gradebook, without a window.</source>
        <translation>Die Noten jeder Schülerin und jedes Schülers als CSV-Datei für das Bewertungsbuch einer Lernplattform schreiben, ohne Fenster.</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <translation>PROZENT</translation>
    </message>
    <message>
        <source>A student whose accuracy is below this needs help (default 60).</source>
        <translation>Wer unter dieser Genauigkeit liegt, braucht Hilfe (Vorgabe 60).</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>REIHENFOLGE</translation>
    </message>
    <message>
        <source>The students in the PDF and the web page: by name (default) or by accuracy, the lowest first.</source>
        <translation>Die Schülerinnen und Schüler in PDF und Webseite: nach Name (Vorgabe) oder nach Genauigkeit, die niedrigste zuerst.</translation>
    </message>
    <message>
        <source>Group the report by class, a class for each results file, and compare the classes.</source>
        <translation>Den Bericht nach Klassen gliedern, eine Klasse je Ergebnisdatei, und die Klassen vergleichen.</translation>
    </message>
    <message>
        <source>Unknown order &apos;%1&apos;. --sort takes %2.</source>
        <translation>Unbekannte Reihenfolge „%1“. --sort nimmt %2.</translation>
    </message>
    <message>
        <source>--below needs a whole percent from 0 to 100, not &apos;%1&apos;.</source>
        <translation>--below braucht ganze Prozent von 0 bis 100, nicht „%1“.</translation>
    </message>
    <message>
        <source>The teacher&apos;s deck the answers may be to: its molecules are drawn and named in the report.</source>
        <translation>Der Stapel der Lehrkraft, zu dem die Antworten gehören können: der Bericht zeichnet und benennt seine Moleküle.</translation>
    </message>
</context>
<context>
    <name>CReportTables</name>
    <message>
        <source>Trial</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Answers chosen</source>
        <translation>Gewählte Antworten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
</context>
<context>
    <name>CReportTexts</name>
    <message>
        <source>Bond angle</source>
        <translation>Bindungswinkel</translation>
    </message>
    <message>
        <source>Bonded atoms</source>
        <translation>Gebundene Atome</translation>
    </message>
    <message>
        <source>Hybridization</source>
        <translation>Hybridisierung</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1%2 points</source>
        <translation>%1%2 Punkte</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 % chose %2</source>
        <translation>%1&#xa0;% wählten %2</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <translation>%1 (richtig)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>Question kinds and molecules</source>
        <translation>Fragearten und Moleküle</translation>
    </message>
    <message>
        <source>The hardest trials</source>
        <translation>Die schwersten Aufgaben</translation>
    </message>
    <message>
        <source>Rows left out</source>
        <translation>Ausgelassene Zeilen</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Files read</source>
        <translation>Gelesene Dateien</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Class accuracy</source>
        <translation>Richtige Antworten der Klasse</translation>
    </message>
    <message>
        <source>Median response time</source>
        <translation>Median der Reaktionszeit</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Median der Zeit</translation>
    </message>
    <message>
        <source>First to last block</source>
        <translation>Erster bis letzter Block</translation>
    </message>
    <message>
        <source>No trial has %1 answers or more with a wrong one among them.</source>
        <translation>Keine Aufgabe hat %1 oder mehr Antworten, darunter eine falsche.</translation>
    </message>
    <message>
        <source>Right answer: %1</source>
        <translation>Richtige Antwort: %1</translation>
    </message>
    <message>
        <source>%1 right of %2 answers, median %3</source>
        <translation>%1 richtig von %2 Antworten, Median %3</translation>
    </message>
    <message>
        <source>Accuracy by question kind</source>
        <translation>Richtige Antworten nach Frageart</translation>
    </message>
    <message>
        <source>Median time by question kind</source>
        <translation>Median der Zeit nach Frageart</translation>
    </message>
    <message>
        <source>Accuracy by molecule</source>
        <translation>Richtige Antworten nach Molekül</translation>
    </message>
    <message>
        <source>Median time by molecule</source>
        <translation>Median der Zeit nach Molekül</translation>
    </message>
    <message>
        <source>Rows left out: %1</source>
        <translation>Ausgelassene Zeilen: %1</translation>
    </message>
    <message>
        <source>Each bar: a block of ten answers, %1</source>
        <translation>Jeder Balken: ein Block von zehn Antworten, %1</translation>
    </message>
    <message>
        <source>Each bar: a lesson, %1</source>
        <translation>Jeder Balken: eine Unterrichtsstunde, %1</translation>
    </message>
    <message>
        <source>Each bar: a week, %1</source>
        <translation>Jeder Balken: eine Woche, %1</translation>
    </message>
    <message>
        <source>Each bar: a month, %1</source>
        <translation>Jeder Balken: ein Monat, %1</translation>
    </message>
    <message>
        <source>Each bar: a year, %1</source>
        <translation>Jeder Balken: ein Jahr, %1</translation>
    </message>
    <message>
        <source>Report for %1</source>
        <translation>Bericht für %1</translation>
    </message>
    <message>
        <source>W%1</source>
        <comment>a calendar week&apos;s number</comment>
        <translation>KW%1</translation>
    </message>
    <message>
        <source>Each student&apos;s accuracy over time:</source>
        <translation>Genauigkeit jeder Schülerin und jedes Schülers im Verlauf:</translation>
    </message>
    <message>
        <source>%1 right of %2 answers.</source>
        <translation>%1 richtig von %2 Antworten.</translation>
    </message>
    <message>
        <source>%1 Practise %2 most (%3).</source>
        <translation>%1 Am meisten üben: %2 (%3).</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Last lesson</source>
        <translation>Letzte Stunde</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>First to last lessons</source>
        <translation>Erste zu letzten Stunden</translation>
    </message>
    <message>
        <source>Weakest kind</source>
        <translation>Schwächste Fragenart</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Need help</source>
        <translation>Brauchen Hilfe</translation>
    </message>
    <message>
        <source>%1 — 1 lesson, %2</source>
        <translation>%1 — 1 Stunde, %2</translation>
    </message>
    <message>
        <source>%1 — %2 lessons, last %3</source>
        <translation>%1 — %2 Stunden, zuletzt %3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Lösungsquote</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <source>Answers chosen</source>
        <translation>Gewählte Antworten</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Students whose accuracy is below %1 %, or fell by %2 points or more from their first lessons to their last (a third of their lessons each, six lessons at least), with the question kind they do worst in.</source>
        <translation>Schülerinnen und Schüler, deren Genauigkeit unter %1&#xa0;% liegt oder von ihren ersten Unterrichtsstunden bis zu ihren letzten um %2 Punkte oder mehr gesunken ist (je ein Drittel ihrer Stunden, mindestens sechs Stunden), mit der Fragenart, in der sie am schwächsten sind.</translation>
    </message>
    <message>
        <source>Below %1 %</source>
        <translation>Unter %1&#xa0;%</translation>
    </message>
    <message>
        <source>Fell %1 points</source>
        <translation>Um %1 Punkte gesunken</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Each trial the students answered, the lowest facility first. Facility: the share of answers right. Discrimination: how well the trial tells the strong students from the weak, the correlation between answering it right and a student&apos;s accuracy on their other answers, over the students who met it (%1 at least). Flagged: facility below %2 % (hard) or above %3 % (easy), discrimination below %4 (needs a look).</source>
        <translation>Jede beantwortete Aufgabe, die mit der niedrigsten Lösungsquote zuerst. Lösungsquote: der Anteil richtiger Antworten. Trennschärfe: wie gut die Aufgabe starke von schwachen Lernenden unterscheidet, die Korrelation zwischen einer richtigen Antwort und der Genauigkeit bei den übrigen Antworten, über alle, die die Aufgabe hatten (mindestens %1). Markiert: Lösungsquote unter %2&#xa0;% (schwer) oder über %3&#xa0;% (leicht), Trennschärfe unter %4 (prüfen).</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>needs a look</source>
        <translation>prüfen</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Who needs help</source>
        <translation>Wer Hilfe braucht</translation>
    </message>
    <message>
        <source>Every trial</source>
        <translation>Alle Aufgaben</translation>
    </message>
    <message>
        <source>Who chose a wrong answer</source>
        <translation>Wer eine falsche Antwort wählte</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Unterrichtsstunden</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <source>No student needs help by these measures.</source>
        <translation>Nach diesen Maßstäben braucht niemand Hilfe.</translation>
    </message>
</context>
<context>
    <name>CReportWindow</name>
    <message>
        <source>any day</source>
        <translation>jeder Tag</translation>
    </message>
    <message>
        <source>Question kinds</source>
        <translation>Fragearten</translation>
    </message>
    <message>
        <source>Molecules</source>
        <translation>Moleküle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Export as &amp;PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Export as &amp;HTML...</source>
        <translation>Als &amp;HTML exportieren...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Since:</source>
        <translation>Seit:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Question kind</source>
        <translation>Frageart</translation>
    </message>
    <message>
        <source>Molecule</source>
        <translation>Molekül</translation>
    </message>
    <message>
        <source>Open results files</source>
        <translation>Ergebnisdateien öffnen</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Als HTML exportieren</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Webseiten (*.html)</translation>
    </message>
    <message>
        <source>Results files (*.csv)</source>
        <translation>Ergebnisdateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export &amp;grades...</source>
        <translation>&amp;Noten exportieren...</translation>
    </message>
    <message>
        <source>Export grades</source>
        <translation>Noten exportieren</translation>
    </message>
    <message>
        <source>Gradebook files (*.csv)</source>
        <translation>Notendateien (*.csv)</translation>
    </message>
    <message>
        <source>All classes</source>
        <translation>Alle Klassen</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Choose a student to see their lessons.</source>
        <translation>Wählen Sie eine Schülerin oder einen Schüler, um die Stunden zu sehen.</translation>
    </message>
    <message>
        <source>Lessons of %1</source>
        <translation>Stunden von %1</translation>
    </message>
    <message>
        <source>Choose a trial to see who chose each wrong answer.</source>
        <translation>Wählen Sie eine Aufgabe, um zu sehen, wer welche falsche Antwort wählte.</translation>
    </message>
    <message>
        <source>No one chose a wrong answer.</source>
        <translation>Niemand wählte eine falsche Antwort.</translation>
    </message>
</context>
<context>
    <name>CReportWriters</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is also read as a results file; the report would replace it.</source>
        <translation>%1 wird auch als Ergebnisdatei gelesen; der Bericht würde sie ersetzen.</translation>
    </message>
    <message>
        <source>the PDF cannot be drawn</source>
        <translation>die PDF-Datei kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CResultsFile</name>
    <message>
        <source>its first line is not the header of a Quellix results file</source>
        <translation>ihre erste Zeile ist nicht die Kopfzeile einer Quellix-Ergebnisdatei</translation>
    </message>
    <message>
        <source>its last row, on line %1, ends inside quotes, and would hide the rows added after it</source>
        <translation>ihre letzte Datenzeile, die in Zeile %1 beginnt, endet innerhalb von Anführungszeichen und würde die danach angefügten Zeilen verbergen</translation>
    </message>
    <message>
        <source>its line %1 is not UTF-8: a spreadsheet may have saved it in another character set</source>
        <translation>ihre Zeile %1 ist nicht UTF-8: Eine Tabellenkalkulation hat sie vielleicht in einem anderen Zeichensatz gespeichert</translation>
    </message>
</context>
<context>
    <name>CResultsMerge</name>
    <message>
        <source>%1 is not a results file of Quellix: %2</source>
        <translation>%1 ist keine Ergebnisdatei von Quellix: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>answer %1 again, as on line %2</source>
        <translation>Antwort %1 noch einmal, wie in Zeile %2</translation>
    </message>
    <message>
        <source>answer %1 is also on %2, line %3, with other values; the one given first counts</source>
        <translation>Antwort %1 steht auch in %2, Zeile %3, mit anderen Werten; es zählt die zuerst gegebene</translation>
    </message>
</context>
<context>
    <name>CResultsReader</name>
    <message>
        <source>%1 fields instead of %2</source>
        <translation>%1 Felder statt %2</translation>
    </message>
    <message>
        <source>no valid value in %1</source>
        <translation>kein gültiger Wert in %1</translation>
    </message>
    <message>
        <source>hidden characters in %1: %2</source>
        <translation>verborgene Zeichen in %1: %2</translation>
    </message>
    <message>
        <source>cut off inside quotes</source>
        <translation>innerhalb von Anführungszeichen abgeschnitten</translation>
    </message>
    <message>
        <source>%1 %2 is none of the answers to %3</source>
        <translation>%1 %2 ist keine der Antworten auf %3</translation>
    </message>
    <message>
        <source>correct is %1, but the chosen answer %2 and the right one %3 say otherwise</source>
        <translation>correct ist %1, aber die gewählte Antwort %2 und die richtige %3 sagen etwas anderes</translation>
    </message>
    <message>
        <source>not UTF-8: a spreadsheet may have saved the file in another character set</source>
        <translation>nicht UTF-8: Eine Tabellenkalkulation hat die Datei vielleicht in einem anderen Zeichensatz gespeichert</translation>
    </message>
</context>
<context>
    <name>CResultsWriter</name>
    <message>
        <source>the file did not answer in time</source>
        <translation>die Datei hat nicht rechtzeitig geantwortet</translation>
    </message>
</context>
<context>
    <name>CSelectTrialDlg</name>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Atom</translation>
    </message>
    <message>
        <source>Hybridization</source>
        <translation>Hybridisierung</translation>
    </message>
    <message>
        <source>Select Trial</source>
        <translation>Aufgabe auswählen</translation>
    </message>
    <message>
        <source>&amp;Molecule:</source>
        <translation>&amp;Molekül:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CTrialPool</name>
    <message>
        <source>&apos;%1&apos; in --trials is neither a trial index nor a range such as 0-45.</source>
        <translation>&apos;%1&apos; in --trials ist weder eine Aufgabennummer noch ein Bereich wie 0-45.</translation>
    </message>
    <message>
        <source>There is no trial %1: the trials run from 0 to %2.</source>
        <translation>Es gibt keine Aufgabe %1: Die Aufgaben reichen von 0 bis %2.</translation>
    </message>
    <message>
        <source>The range %1 in --trials runs backwards.</source>
        <translation>Der Bereich %1 in --trials läuft rückwärts.</translation>
    </message>
    <message>
        <source>Unknown question kind &apos;%1&apos; in --questions. The kinds are %2.</source>
        <translation>Unbekannte Frageart &apos;%1&apos; in --questions. Die Fragearten sind %2.</translation>
    </message>
    <message>
        <source>Unknown molecule &apos;%1&apos; in --molecules. The molecules are %2.</source>
        <translation>Unbekanntes Molekül &apos;%1&apos; in --molecules. Die Moleküle sind %2.</translation>
    </message>
    <message>
        <source>No trial matches all of %1: the pool is empty.</source>
        <translation>Keine Aufgabe passt zu allen von %1: Der Vorrat ist leer.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close the program’s window and quit the program.
Exit</source>
        <translation>Schließt das Programmfenster und beendet das Programm.
Beenden</translation>
    </message>
    <message>
        <source>Zoom &amp;in	Num +</source>
        <translation>Ver&amp;größern	Num +</translation>
    </message>
    <message>
        <source>Show a closer view of the molecule.
Zoom in</source>
        <translation>Zeigt das Molekül aus größerer Nähe.
Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out	Num -</source>
        <translation>Ver&amp;kleinern	Num -</translation>
    </message>
    <message>
        <source>Show the molecule from farther away.
Zoom out</source>
        <translation>Zeigt das Molekül aus größerer Entfernung.
Verkleinern</translation>
    </message>
    <message>
        <source>&amp;Labels	Ctrl+L</source>
        <translation>&amp;Beschriftungen	Strg+L</translation>
    </message>
    <message>
        <source>Show atom labels.
Labels</source>
        <translation>Zeigt die Atombeschriftungen.
Beschriftungen</translation>
    </message>
    <message>
        <source>&amp;Toolbar	Ctrl+T</source>
        <translation>&amp;Symbolleiste	Strg+T</translation>
    </message>
    <message>
        <source>Show the toolbar.
Show toolbar</source>
        <translation>Zeigt die Symbolleiste.
Symbolleiste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Status bar	Ctrl+S</source>
        <translation>S&amp;tatusleiste	Strg+S</translation>
    </message>
    <message>
        <source>Show the status bar.
Show status bar</source>
        <translation>Zeigt die Statusleiste.
Statusleiste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Start animation	Enter</source>
        <translation>Animation &amp;starten	Enter</translation>
    </message>
    <message>
        <source>Start animation.
Start animation</source>
        <translation>Startet die Animation.
Animation starten</translation>
    </message>
    <message>
        <source>Sto&amp;p animation	Esc</source>
        <translation>Animation an&amp;halten	Esc</translation>
    </message>
    <message>
        <source>Stop animation.
Stop animation</source>
        <translation>Hält die Animation an.
Animation anhalten</translation>
    </message>
    <message>
        <source>&amp;Home	Home</source>
        <translation>&amp;Grundstellung	Pos1</translation>
    </message>
    <message>
        <source>Show the molecule in its home orientation.
Home</source>
        <translation>Zeigt das Molekül in seiner Grundstellung.
Grundstellung</translation>
    </message>
    <message>
        <source>Help &amp;topics	F1</source>
        <translation>&amp;Hilfethemen	F1</translation>
    </message>
    <message>
        <source>Display the program’s Help topics.
Help topics</source>
        <translation>Zeigt die Hilfethemen des Programms.
Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About Quellix</source>
        <translation>Ü&amp;ber Quellix</translation>
    </message>
    <message>
        <source>Display the program’s version number and copyright notice.
About Quellix</source>
        <translation>Zeigt die Versionsnummer und den Copyright-Vermerk des Programms.
Über Quellix</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Rotation</source>
        <translation>&amp;Rotation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Marks with symbols</source>
        <translation>&amp;Markierungen mit Symbolen</translation>
    </message>
    <message>
        <source>Show a check mark on the correct answer and a cross on a wrong choice.
Marks with symbols</source>
        <translation>Zeigt auf der richtigen Antwort einen Haken und auf einer falschen Wahl ein Kreuz.
Markierungen mit Symbolen</translation>
    </message>
</context>
<context>
    <name>ConfirmExit</name>
    <message>
        <source>Are you sure you want to exit Quellix now?</source>
        <translation>Möchten Sie Quellix jetzt wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>InstructionPages</name>
    <message>
        <source>Welcome to Quellix </source>
        <translation>Willkommen bei Quellix </translation>
    </message>
    <message>
        <source>You will be shown a variety of molecules, one at a time, in the left part of the window. The molecules will be rotating in a constant direction but each one will start with a random orientation. The right part of the window will display a question about the molecule, and will contain four buttons labeled with possible answers.

When you have determined the answer to the displayed question, click the corresponding button. If you answer the question correctly, the button you clicked will turn green. If you answer the question incorrectly, the button you clicked will turn red, and the button you should have clicked will turn green. After a couple of seconds another molecule and question will appear.

Click the Next button to continue.

</source>
        <translation>Im linken Teil des Fensters sehen Sie nacheinander verschiedene Moleküle. Die Moleküle drehen sich immer in dieselbe Richtung, doch jedes beginnt in einer zufälligen Lage. Der rechte Teil des Fensters zeigt eine Frage zum Molekül und vier Schaltflächen mit möglichen Antworten.

Wenn Sie die Antwort auf die angezeigte Frage gefunden haben, klicken Sie auf die passende Schaltfläche. Ist Ihre Antwort richtig, wird die angeklickte Schaltfläche grün. Ist sie falsch, wird die angeklickte Schaltfläche rot und die richtige grün. Nach ein paar Sekunden erscheinen ein neues Molekül und eine neue Frage.

Klicken Sie auf „Weiter“, um fortzufahren.

</translation>
    </message>
    <message>
        <source>Example One</source>
        <translation>Erstes Beispiel</translation>
    </message>
    <message>
        <source>This first example shows an ammonia molecule. Notice that one bond between the nitrogen atom and a hydrogen atom is displayed in red and that the two remaining bonds are displayed in white.

Whenever you see bonds highlighted in white you will be asked: “How large is the angle between the bonds?” You will quickly become used to this and will not have to read the question each time a new molecule appears.

The buttons below the question will be labeled with the possible answers: 90°, 109°, 120°, 180°. In this case the correct answer is 109°.

Click the Next button to continue.

</source>
        <translation>Dieses erste Beispiel zeigt ein Ammoniakmolekül. Beachten Sie, dass eine Bindung zwischen dem Stickstoffatom und einem Wasserstoffatom rot dargestellt ist und die beiden übrigen Bindungen weiß.

Immer wenn Bindungen weiß hervorgehoben sind, lautet die Frage: „Wie groß ist der Winkel zwischen den Bindungen?“ Sie gewöhnen sich schnell daran und müssen die Frage nicht bei jedem neuen Molekül lesen.

Die Schaltflächen unter der Frage tragen die möglichen Antworten: 90°, 109°, 120°, 180°. Hier ist 109° richtig.

Klicken Sie auf „Weiter“, um fortzufahren.

</translation>
    </message>
    <message>
        <source>Example Two</source>
        <translation>Zweites Beispiel</translation>
    </message>
    <message>
        <source>This second example shows a methane molecule. Notice that now all four bonds between the carbon atom and the hydrogen atoms are displayed in red, but the carbon atom itself is displayed with a white wire-frame sphere around it.

Whenever you see an atom displayed with a white wire-frame sphere around it you will be asked: “How many atoms are bonded to the atom?” or “What is the hybridization of the atom?”

The buttons below the question will be labeled with the possible answers: 1, 2, 3, 4 or sp3, sp2, sp, p. In this case the correct answer is either 4 or sp3, depending on the question.

Click the Next button to continue.

</source>
        <translation>Dieses zweite Beispiel zeigt ein Methanmolekül. Beachten Sie, dass jetzt alle vier Bindungen zwischen dem Kohlenstoffatom und den Wasserstoffatomen rot dargestellt sind, das Kohlenstoffatom selbst aber von einer weißen Drahtgitterkugel umgeben ist.

Immer wenn ein Atom von einer weißen Drahtgitterkugel umgeben ist, lautet die Frage: „Wie viele Atome sind an das Atom gebunden?“ oder „Welche Hybridisierung hat das Atom?“

Die Schaltflächen unter der Frage tragen die möglichen Antworten: 1, 2, 3, 4 oder sp3, sp2, sp, p. Hier ist je nach Frage 4 oder sp3 richtig.

Klicken Sie auf „Weiter“, um fortzufahren.

</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>After every ten questions the program will stop and show you feedback. A window will display a summary of information about the last ten blocks of questions you answered. This information includes your percentage of correct answers and your average response time.

When you are done viewing the information, click the Continue button to begin another block of questions. If you wish to stop testing and exit the Quellix program, click the Exit button.

Click the Next button to start.

</source>
        <translation>Nach je zehn Fragen hält das Programm an und gibt Ihnen eine Rückmeldung. Ein Fenster fasst die letzten zehn Blöcke von Fragen zusammen, die Sie beantwortet haben: Ihren Anteil richtiger Antworten in Prozent und Ihre mittlere Reaktionszeit.

Wenn Sie die Übersicht gelesen haben, klicken Sie auf „Fortsetzen“, um einen weiteren Block von Fragen zu beginnen. Wenn Sie die Übung beenden und Quellix verlassen möchten, klicken Sie auf „Beenden“.

Klicken Sie auf „Weiter“, um zu beginnen.

</translation>
    </message>
    <message>
        <source>The Quellix window: a turning molecule on the left; on the right its name, the question and four round answer buttons.</source>
        <translation>Das Quellix-Fenster: links ein sich drehendes Molekül; rechts sein Name, die Frage und vier runde Antwortknöpfe.</translation>
    </message>
    <message>
        <source>An ammonia molecule: two of its N–H bonds are drawn in white, the third in red.</source>
        <translation>Ein Ammoniakmolekül: Zwei seiner N–H-Bindungen sind weiß dargestellt, die dritte rot.</translation>
    </message>
    <message>
        <source>A methane molecule: its four C–H bonds are drawn in red, and the carbon atom lies inside a white wire-frame sphere.</source>
        <translation>Ein Methanmolekül: Seine vier C–H-Bindungen sind rot dargestellt, und das Kohlenstoffatom ist von einer weißen Drahtgitterkugel umgeben.</translation>
    </message>
    <message>
        <source>The feedback window: bar charts of the percentage of correct answers and of the mean reaction time, block by block.</source>
        <translation>Das Fenster „Rückmeldung“: Balkendiagramme des Anteils richtiger Antworten und der mittleren Reaktionszeit, Block für Block.</translation>
    </message>
</context>
<context>
    <name>Molecules</name>
    <message>
        <source>Benzene</source>
        <translation>Benzol</translation>
    </message>
    <message>
        <source>Pyridine</source>
        <translation>Pyridin</translation>
    </message>
    <message>
        <source>Benzonitrile</source>
        <translation>Benzonitril</translation>
    </message>
    <message>
        <source>Methylbutane</source>
        <translation>Methylbutan</translation>
    </message>
    <message>
        <source>3,4-dimethyl-1-pentene</source>
        <translation>3,4-Dimethylpent-1-en</translation>
    </message>
    <message>
        <source>Acetic Acid</source>
        <translation>Essigsäure</translation>
    </message>
    <message>
        <source>Acetone</source>
        <translation>Aceton</translation>
    </message>
    <message>
        <source>Dimethyl Ether</source>
        <translation>Dimethylether</translation>
    </message>
    <message>
        <source>Aminopropanone</source>
        <translation>Aminopropanon</translation>
    </message>
    <message>
        <source>Cyclohexane</source>
        <translation>Cyclohexan</translation>
    </message>
    <message>
        <source>Cis-1,2-dibromocyclohexane</source>
        <translation>cis-1,2-Dibromcyclohexan</translation>
    </message>
    <message>
        <source>Cis-1,3-dibromocyclohexane</source>
        <translation>cis-1,3-Dibromcyclohexan</translation>
    </message>
    <message>
        <source>Trans-1,2-dibromocyclohexane</source>
        <translation>trans-1,2-Dibromcyclohexan</translation>
    </message>
    <message>
        <source>Trans-1,3-dibromocyclohexane</source>
        <translation>trans-1,3-Dibromcyclohexan</translation>
    </message>
    <message>
        <source>Isopropylidenecyclohexane</source>
        <translation>Isopropylidencyclohexan</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Ammonia</source>
        <translation>Ammoniak</translation>
    </message>
    <message>
        <source>Methane</source>
        <translation>Methan</translation>
    </message>
    <message>
        <source>Carbon Dioxide</source>
        <translation>Kohlenstoffdioxid</translation>
    </message>
    <message>
        <source>Hydrogen Cyanide</source>
        <translation>Cyanwasserstoff</translation>
    </message>
    <message>
        <source>Acetylene</source>
        <translation>Ethin</translation>
    </message>
    <message>
        <source>Ethylene</source>
        <translation>Ethen</translation>
    </message>
    <message>
        <source>Ethane</source>
        <translation>Ethan</translation>
    </message>
    <message>
        <source>Propane</source>
        <translation>Propan</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>How large is the angle between the bonds?</source>
        <translation>Wie groß ist der Winkel zwischen den Bindungen?</translation>
    </message>
    <message>
        <source>How many atoms are bonded to the atom?</source>
        <translation>Wie viele Atome sind an das Atom gebunden?</translation>
    </message>
    <message>
        <source>What is the hybridization of the atom?</source>
        <translation>Welche Hybridisierung hat das Atom?</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Speicherplatz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
</context>
</TS>
