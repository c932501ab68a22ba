<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Envoyez vos questions, commentaires et suggestions à&#xa0;:</translation>
    </message>
    <message>
        <source>Quellix grew out of classroom practice with molecular models. Our thanks go to the students and teachers whose questions and suggestions shaped the drill.</source>
        <translation>Quellix est né de la pratique en classe avec des modèles moléculaires. Nous remercions les élèves et les enseignants dont les questions et les suggestions ont façonné l’entraînement.</translation>
    </message>
    <message>
        <source>About Quellix</source>
        <translation>À propos de Quellix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Send e-mail to %1</source>
        <translation>Envoyer un courriel à %1</translation>
    </message>
    <message>
        <source>The Quellix team</source>
        <translation>L’équipe de Quellix</translation>
    </message>
    <message>
        <source>Copyright © The Quellix developers. Provided as is, without any warranty.</source>
        <translation>Copyright © Les développeurs de Quellix. Fourni tel quel, sans aucune garantie.</translation>
    </message>
    <message>
        <source>Quellix icon</source>
        <translation>Icône de Quellix</translation>
    </message>
</context>
<context>
    <name>CAppendFile</name>
    <message>
        <source>the file was removed or replaced</source>
        <translation>le fichier a été supprimé ou remplacé</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>c’est un tube nommé (FIFO), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c’est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c’est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>c’est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>un autre programme garde le fichier verrouillé</translation>
    </message>
</context>
<context>
    <name>CCommandLine</name>
    <message>
        <source>--results needs a file name.</source>
        <translation>--results demande un nom de fichier.</translation>
    </message>
    <message>
        <source>The student name must not contain control characters such as line breaks or tabs.</source>
        <translation>Le nom de l’élève ne doit pas contenir de caractères de contrôle tels que des sauts de ligne ou des tabulations.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;. Quellix speaks %2.</source>
        <translation>Langue inconnue «&#xa0;%1&#xa0;». Quellix parle %2.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Append each answer to &lt;file&gt; as one line of comma-separated values. The file is never truncated; a new one starts with a header line.</source>
        <translation>Ajoute chaque réponse à &lt;fichier&gt; sous forme d’une ligne de valeurs séparées par des virgules. Le fichier n’est jamais tronqué&#x202f;; un nouveau fichier commence par une ligne d’en-tête.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Write &lt;name&gt; in the student column of the results file.</source>
        <translation>Écrit &lt;nom&gt; dans la colonne «&#xa0;student&#xa0;» du fichier de résultats.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Speak the language &lt;code&gt;: en, de, es or fr. Without it, the system&apos;s locale decides.</source>
        <translation>Utilise la langue &lt;code&gt;&#xa0;: en, de, es ou fr. Sans cette option, les paramètres régionaux du système décident.</translation>
    </message>
    <message>
        <source>Quellix, a drill in reading the 3D geometry of molecules.</source>
        <translation>Quellix, un entraînement à la lecture de la géométrie tridimensionnelle des molécules.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--%1 is only used together with --%2.</source>
        <translation>--%1 ne s’utilise qu’avec --%2.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 est donné plus d’une fois.</translation>
    </message>
    <message>
        <source>The file name given with --%1, %2, is not valid in the system&apos;s character encoding.</source>
        <translation>Le nom de fichier donné avec --%1, %2, n’est pas valide dans le codage de caractères du système.</translation>
    </message>
    <message>
        <source>--blocks needs a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--blocks demande un nombre entier de 1 à %1, et non &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 to %1, not &apos;%2&apos;.</source>
        <translation>--seed demande un nombre entier de 0 à %1, et non &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>list</source>
        <translation>liste</translation>
    </message>
    <message>
        <source>Draw from the trials &lt;list&gt;: indexes and ranges such as 0-45,83, or all (0-84).</source>
        <translation>Tirer parmi les exercices &lt;liste&gt;&#xa0;: numéros et plages comme 0-45,83, ou all (0-84).</translation>
    </message>
    <message>
        <source>Draw only trials that ask the questions &lt;list&gt;: angle, bonded_atoms, hybridization.</source>
        <translation>Ne tirer que les exercices posant les questions &lt;liste&gt;&#xa0;: angle, bonded_atoms, hybridization.</translation>
    </message>
    <message>
        <source>Draw only trials of the molecules &lt;list&gt;, named in English or in the language spoken, in any case, such as Water,Methane,Acetic acid.</source>
        <translation>Ne tirer que les exercices des molécules &lt;liste&gt;, nommées en anglais ou dans la langue parlée, en majuscules ou minuscules, comme Water,Methane,Acetic acid.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>End the drill after &lt;n&gt; blocks of ten answers (1 to 1000), with a last feedback window.</source>
        <translation>Terminer l&apos;exercice après &lt;n&gt; blocs de dix réponses (de 1 à 1000), avec une dernière fenêtre de bilan.</translation>
    </message>
    <message>
        <source>Draw the same trials and start orientations from the same pool in every run with the same &lt;n&gt; (0 to 4294967295), so that a class gets one sequence. Without it, every run differs.</source>
        <translation>Tirer les mêmes exercices et orientations de départ du même ensemble à chaque lancement avec le même &lt;n&gt; (de 0 à 4294967295), pour qu&apos;une classe entière ait la même suite. Sans cette option, chaque lancement diffère.</translation>
    </message>
    <message>
        <source>The drill draws from trials 0-45 when none of --trials, --questions and --molecules is given; otherwise from the set of --trials, or from all 85 trials without it, keeping only the trials that --questions and --molecules name.</source>
        <translation>L&apos;exercice tire parmi les exercices 0-45 si aucune des options --trials, --questions et --molecules n&apos;est donnée&#xa0;; sinon parmi l&apos;ensemble de --trials, ou sans elle parmi les 85 exercices, en ne gardant que les exercices que nomment --questions et --molecules.</translation>
    </message>
    <message>
        <source>The name given with --%1, %2, is not valid in the system&apos;s character encoding.</source>
        <translation>Le nom donné avec --%1, %2, n’est pas valide dans le codage de caractères du système.</translation>
    </message>
    <message>
        <source>--deck needs a file name.</source>
        <translation>--deck a besoin d’un nom de fichier.</translation>
    </message>
    <message>
        <source>Drill the trials of the deck &lt;file&gt;, a teacher&apos;s own molecules as comma-separated values, instead of the built-in ones. --trials, --questions and --molecules then choose among the deck&apos;s trials.</source>
        <translation>Entraîne aux exercices du jeu &lt;fichier&gt;, les molécules d’un enseignant en valeurs séparées par des virgules, au lieu des exercices intégrés. --trials, --questions et --molecules choisissent alors parmi les exercices du jeu.</translation>
    </message>
</context>
<context>
    <name>CControlView</name>
    <message>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>Key %1, your answer, wrong</source>
        <translation>Touche %1, votre réponse, fausse</translation>
    </message>
    <message>
        <source>Key %1, correct</source>
        <translation>Touche %1, correcte</translation>
    </message>
    <message>
        <source>Key %1, your answer, correct</source>
        <translation>Touche %1, votre réponse, correcte</translation>
    </message>
    <message>
        <source>Press %1 to give this answer</source>
        <translation>Appuyez sur %1 pour donner cette réponse</translation>
    </message>
</context>
<context>
    <name>CFeedbackDlg</name>
    <message>
        <source>Accuracy (percent correct)</source>
        <translation>Bonnes réponses (pourcentage)</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Bloc&#xa0;:</translation>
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
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Reaction time (seconds)</source>
        <translation>Temps de réaction (secondes)</translation>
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
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>The session is complete.</source>
        <translation>La séance est terminée.</translation>
    </message>
    <message>
        <source>No block</source>
        <translation>Aucun bloc</translation>
    </message>
    <message>
        <source>Block %1: %2 % correct</source>
        <translation>Bloc %1&#xa0;: %2&#xa0;% de bonnes réponses</translation>
    </message>
    <message>
        <source>Block %1: %2 seconds</source>
        <translation>Bloc %1&#xa0;: %2 secondes</translation>
    </message>
    <message>
        <source>Block %1: %2 % correct, %3 seconds</source>
        <translation>Bloc %1&#xa0;: %2&#xa0;% de bonnes réponses, %3 secondes</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>For Help, press F1.</source>
        <translation>Pour obtenir de l’aide, appuyez sur F1.</translation>
    </message>
    <message>
        <source>The help page %1 could not be found.</source>
        <translation>La page d’aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: no program to show web pages was found.</source>
        <translation>La page d’aide %1 n’a pas pu être ouverte&#xa0;: aucun programme d’affichage de pages web n’a été trouvé.</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Redimensionner la fenêtre</translation>
    </message>
</context>
<context>
    <name>CMoleculeView</name>
    <message>
        <source>ChoosePixelFormat() failed.</source>
        <translation>Échec de ChoosePixelFormat().</translation>
    </message>
    <message>
        <source>InitPixelFormat() failed.</source>
        <translation>Échec de InitPixelFormat().</translation>
    </message>
    <message>
        <source>wglCreateContext() failed.</source>
        <translation>Échec de wglCreateContext().</translation>
    </message>
    <message>
        <source>wglMakeCurrent() failed.</source>
        <translation>Échec de wglMakeCurrent().</translation>
    </message>
    <message>
        <source>Marked: the atom %1.</source>
        <translation>Marqué&#xa0;: l’atome %1.</translation>
    </message>
    <message>
        <source>Marked: the bonds %1 and %2.</source>
        <translation>Marquées&#xa0;: les liaisons %1 et %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 atoms: %2.</source>
        <translation>%1 atomes&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Juste&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Wrong: you chose %1; the right answer is %2.</source>
        <translation>Faux&#xa0;: vous avez choisi %1&#xa0;; la bonne réponse est %2.</translation>
    </message>
</context>
<context>
    <name>CQuellixApp</name>
    <message>
        <source>The results file %1 cannot be opened for appending: %2.

Quellix ends now.</source>
        <translation>Le fichier de résultats %1 ne peut pas être ouvert en ajout&#xa0;: %2.

Quellix se ferme maintenant.</translation>
    </message>
    <message>
        <source>An answer could not be written to the results file %1: %2.

The drill goes on. Quellix keeps the answers and writes them as soon as the file can be written again.</source>
        <translation>Une réponse n’a pas pu être écrite dans le fichier de résultats %1&#xa0;: %2.

L’entraînement continue. Quellix conserve les réponses et les écrit dès que le fichier peut de nouveau être écrit.</translation>
    </message>
    <message>
        <source>Not all answers could be written to the results file %1: %2.

Answers not written: %3.</source>
        <translation>Certaines réponses n’ont pas pu être écrites dans le fichier de résultats %1&#xa0;: %2.

Réponses non écrites&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>CReportCommandLine</name>
    <message>
        <source>OUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>Write the report as a PDF file, without a window.</source>
        <translation>Écrit le rapport dans un fichier PDF, sans fenêtre.</translation>
    </message>
    <message>
        <source>Write the report as a web page, without a window.</source>
        <translation>Écrit le rapport sous forme de page web, sans fenêtre.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Only this student&apos;s answers.</source>
        <translation>Seulement les réponses de cet élève.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Only sessions started on this day (YYYY-MM-DD) or later.</source>
        <translation>Seulement les séances commencées ce jour-là (YYYY-MM-DD) ou après.</translation>
    </message>
    <message>
        <source>Only sessions started on this day (YYYY-MM-DD) or earlier.</source>
        <translation>Seulement les séances commencées ce jour-là (YYYY-MM-DD) ou avant.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>The language of the report: en, de, es or fr.</source>
        <translation>La langue du rapport&#xa0;: en, de, es ou fr.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>The class report: what the results files of Quellix show about a class.</source>
        <translation>Le rapport de classe&#xa0;: ce que les fichiers de résultats de Quellix montrent d’une classe.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Results files of Quellix.</source>
        <translation>Fichiers de résultats de Quellix.</translation>
    </message>
    <message>
        <source>FILE...</source>
        <translation>FICHIER...</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 est donné plus d’une fois.</translation>
    </message>
    <message>
        <source>--%1 needs a date as YYYY-MM-DD, not &apos;%2&apos;.</source>
        <translation>--%1 demande une date au format YYYY-MM-DD, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;. Quellix speaks %2.</source>
        <translation>Langue inconnue «&#xa0;%1&#xa0;». Quellix parle %2.</translation>
    </message>
    <message>
        <source>--until lies before --since.</source>
        <translation>--until précède --since.</translation>
    </message>
    <message>
        <source>No results file is given.</source>
        <translation>Aucun fichier de résultats n’est donné.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 demande un nom de fichier.</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>The PDF&apos;s paper: a4 or letter. By default the paper of LC_PAPER&apos;s locale.</source>
        <translation>Le papier du PDF&#xa0;: a4 ou letter. Par défaut, le papier des paramètres régionaux de LC_PAPER.</translation>
    </message>
    <message>
        <source>Unknown paper &apos;%1&apos;. The report prints on %2.</source>
        <translation>Papier inconnu «&#xa0;%1&#xa0;». Le rapport s’imprime sur %2.</translation>
    </message>
    <message>
        <source>No student is named &apos;%1&apos; in the files.</source>
        <translation>Aucun élève ne s’appelle «&#xa0;%1&#xa0;» dans les fichiers.</translation>
    </message>
    <message>
        <source>%1 Did you mean: %2?</source>
        <translation>%1 Vouliez-vous dire&#xa0;: %2&#xa0;?</translation>
    </message>
    <message>
        <source>Write each student&apos;s grades as a CSV file for a learning platform&apos;s gradebook, without a window.</source>
        <translation>Écrire les notes de chaque élève dans un fichier CSV pour le carnet de notes d’une plateforme d’apprentissage, sans fenêtre.</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <translation>POURCENTAGE</translation>
    </message>
    <message>
        <source>A student whose accuracy is below this needs help (default 60).</source>
        <translation>Un élève dont la précision est inférieure a besoin d’aide (60 par défaut).</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDRE</translation>
    </message>
    <message>
        <source>The students in the PDF and the web page: by name (default) or by accuracy, the lowest first.</source>
        <translation>Les élèves dans le PDF et la page web&#xa0;: par nom (par défaut) ou par précision, la plus basse d’abord.</translation>
    </message>
    <message>
        <source>Group the report by class, a class for each results file, and compare the classes.</source>
        <translation>Regrouper le rapport par classe, une classe par fichier de résultats, et comparer les classes.</translation>
    </message>
    <message>
        <source>Unknown order &apos;%1&apos;. --sort takes %2.</source>
        <translation>Ordre inconnu «&#xa0;%1&#xa0;». --sort accepte %2.</translation>
    </message>
    <message>
        <source>--below needs a whole percent from 0 to 100, not &apos;%1&apos;.</source>
        <translation>--below attend un pourcentage entier de 0 à 100, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The teacher&apos;s deck the answers may be to: its molecules are drawn and named in the report.</source>
        <translation>Le jeu de l’enseignant auquel les réponses peuvent se rapporter : le rapport dessine et nomme ses molécules.</translation>
    </message>
</context>
<context>
    <name>CReportTables</name>
    <message>
        <source>Trial</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Answers chosen</source>
        <translation>Réponses choisies</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Réponse %1</translation>
    </message>
</context>
<context>
    <name>CReportTexts</name>
    <message>
        <source>Bond angle</source>
        <translation>Angle de liaison</translation>
    </message>
    <message>
        <source>Bonded atoms</source>
        <translation>Atomes liés</translation>
    </message>
    <message>
        <source>Hybridization</source>
        <translation>Hybridation</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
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
        <translation>%1%2 points</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>%1 % chose %2</source>
        <translation>%1&#xa0;% ont choisi %2</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <translation>%1 (juste)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Rapport de classe</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Question kinds and molecules</source>
        <translation>Types de question et molécules</translation>
    </message>
    <message>
        <source>The hardest trials</source>
        <translation>Les exercices les plus difficiles</translation>
    </message>
    <message>
        <source>Rows left out</source>
        <translation>Lignes écartées</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Files read</source>
        <translation>Fichiers lus</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Class accuracy</source>
        <translation>Bonnes réponses de la classe</translation>
    </message>
    <message>
        <source>Median response time</source>
        <translation>Temps de réaction médian</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Bonnes réponses</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Temps médian</translation>
    </message>
    <message>
        <source>First to last block</source>
        <translation>Du premier au dernier bloc</translation>
    </message>
    <message>
        <source>No trial has %1 answers or more with a wrong one among them.</source>
        <translation>Aucun exercice n’a %1 réponses ou plus dont une fausse.</translation>
    </message>
    <message>
        <source>Right answer: %1</source>
        <translation>Bonne réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 right of %2 answers, median %3</source>
        <translation>%1 de bonnes réponses sur %2, médiane %3</translation>
    </message>
    <message>
        <source>Accuracy by question kind</source>
        <translation>Bonnes réponses par type de question</translation>
    </message>
    <message>
        <source>Median time by question kind</source>
        <translation>Temps médian par type de question</translation>
    </message>
    <message>
        <source>Accuracy by molecule</source>
        <translation>Bonnes réponses par molécule</translation>
    </message>
    <message>
        <source>Median time by molecule</source>
        <translation>Temps médian par molécule</translation>
    </message>
    <message>
        <source>Rows left out: %1</source>
        <translation>Lignes écartées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Each bar: a block of ten answers, %1</source>
        <translation>Chaque barre&#xa0;: un bloc de dix réponses, %1</translation>
    </message>
    <message>
        <source>Each bar: a lesson, %1</source>
        <translation>Chaque barre&#xa0;: une leçon, %1</translation>
    </message>
    <message>
        <source>Each bar: a week, %1</source>
        <translation>Chaque barre&#xa0;: une semaine, %1</translation>
    </message>
    <message>
        <source>Each bar: a month, %1</source>
        <translation>Chaque barre&#xa0;: un mois, %1</translation>
    </message>
    <message>
        <source>Each bar: a year, %1</source>
        <translation>Chaque barre&#xa0;: une année, %1</translation>
    </message>
    <message>
        <source>Report for %1</source>
        <translation>Rapport de %1</translation>
    </message>
    <message>
        <source>W%1</source>
        <comment>a calendar week&apos;s number</comment>
        <translation>S%1</translation>
    </message>
    <message>
        <source>Each student&apos;s accuracy over time:</source>
        <translation>La précision de chaque élève au fil du temps&#xa0;:</translation>
    </message>
    <message>
        <source>%1 right of %2 answers.</source>
        <translation>%1 de bonnes réponses sur %2.</translation>
    </message>
    <message>
        <source>%1 Practise %2 most (%3).</source>
        <translation>%1 À travailler surtout&#xa0;: %2 (%3).</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Last lesson</source>
        <translation>Dernière leçon</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>First to last lessons</source>
        <translation>Des premières aux dernières leçons</translation>
    </message>
    <message>
        <source>Weakest kind</source>
        <translation>Type le plus faible</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Need help</source>
        <translation>Ont besoin d’aide</translation>
    </message>
    <message>
        <source>%1 — 1 lesson, %2</source>
        <translation>%1 — 1 leçon, %2</translation>
    </message>
    <message>
        <source>%1 — %2 lessons, last %3</source>
        <translation>%1 — %2 leçons, la dernière le %3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilité</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discrimination</translation>
    </message>
    <message>
        <source>Answers chosen</source>
        <translation>Réponses choisies</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Signalements</translation>
    </message>
    <message>
        <source>Students whose accuracy is below %1 %, or fell by %2 points or more from their first lessons to their last (a third of their lessons each, six lessons at least), with the question kind they do worst in.</source>
        <translation>Les élèves dont la précision est inférieure à %1&#xa0;%, ou a baissé de %2&#xa0;points ou plus de leurs premières leçons aux dernières (un tiers de leurs leçons chaque fois, six leçons au moins), avec le type de question où ils réussissent le moins.</translation>
    </message>
    <message>
        <source>Below %1 %</source>
        <translation>Sous %1&#xa0;%</translation>
    </message>
    <message>
        <source>Fell %1 points</source>
        <translation>Baisse de %1&#xa0;points</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Each trial the students answered, the lowest facility first. Facility: the share of answers right. Discrimination: how well the trial tells the strong students from the weak, the correlation between answering it right and a student&apos;s accuracy on their other answers, over the students who met it (%1 at least). Flagged: facility below %2 % (hard) or above %3 % (easy), discrimination below %4 (needs a look).</source>
        <translation>Chaque exercice auquel les élèves ont répondu, l’indice de facilité le plus bas d’abord. Facilité&#xa0;: la part de bonnes réponses. Discrimination&#xa0;: la façon dont l’exercice distingue les élèves forts des faibles, la corrélation entre le réussir et la précision de l’élève sur ses autres réponses, parmi les élèves qui l’ont eu (%1 au moins). Signalés&#xa0;: facilité inférieure à %2&#xa0;% (difficile) ou supérieure à %3&#xa0;% (facile), discrimination inférieure à %4 (à revoir).</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>needs a look</source>
        <translation>à revoir</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2)&#xa0;: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Who needs help</source>
        <translation>Qui a besoin d’aide</translation>
    </message>
    <message>
        <source>Every trial</source>
        <translation>Tous les exercices</translation>
    </message>
    <message>
        <source>Who chose a wrong answer</source>
        <translation>Qui a choisi une mauvaise réponse</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>No student needs help by these measures.</source>
        <translation>Selon ces critères, aucun élève n’a besoin d’aide.</translation>
    </message>
</context>
<context>
    <name>CReportWindow</name>
    <message>
        <source>any day</source>
        <translation>tout jour</translation>
    </message>
    <message>
        <source>Question kinds</source>
        <translation>Types de question</translation>
    </message>
    <message>
        <source>Molecules</source>
        <translation>Molécules</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Export as &amp;PDF...</source>
        <translation>Exporter en &amp;PDF...</translation>
    </message>
    <message>
        <source>Export as &amp;HTML...</source>
        <translation>Exporter en &amp;HTML...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Élève&#xa0;:</translation>
    </message>
    <message>
        <source>Since:</source>
        <translation>Depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Jusqu’au&#xa0;:</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Tous les élèves</translation>
    </message>
    <message>
        <source>Question kind</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <source>Molecule</source>
        <translation>Molécule</translation>
    </message>
    <message>
        <source>Open results files</source>
        <translation>Ouvrir des fichiers de résultats</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Exporter en HTML</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Pages web (*.html)</translation>
    </message>
    <message>
        <source>Results files (*.csv)</source>
        <translation>Fichiers de résultats (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export &amp;grades...</source>
        <translation>Exporter les &amp;notes...</translation>
    </message>
    <message>
        <source>Export grades</source>
        <translation>Exporter les notes</translation>
    </message>
    <message>
        <source>Gradebook files (*.csv)</source>
        <translation>Fichiers de notes (*.csv)</translation>
    </message>
    <message>
        <source>All classes</source>
        <translation>Toutes les classes</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Choose a student to see their lessons.</source>
        <translation>Choisissez un élève pour voir ses leçons.</translation>
    </message>
    <message>
        <source>Lessons of %1</source>
        <translation>Leçons de %1</translation>
    </message>
    <message>
        <source>Choose a trial to see who chose each wrong answer.</source>
        <translation>Choisissez un exercice pour voir qui a choisi chaque mauvaise réponse.</translation>
    </message>
    <message>
        <source>No one chose a wrong answer.</source>
        <translation>Personne n’a choisi de mauvaise réponse.</translation>
    </message>
</context>
<context>
    <name>CReportWriters</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is also read as a results file; the report would replace it.</source>
        <translation>%1 est aussi lu comme fichier de résultats&#xa0;; le rapport le remplacerait.</translation>
    </message>
    <message>
        <source>the PDF cannot be drawn</source>
        <translation>le PDF ne peut pas être dessiné</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>le fichier ne peut pas être écrit</translation>
    </message>
</context>
<context>
    <name>CResultsFile</name>
    <message>
        <source>its first line is not the header of a Quellix results file</source>
        <translation>sa première ligne n’est pas l’en-tête d’un fichier de résultats Quellix</translation>
    </message>
    <message>
        <source>its last row, on line %1, ends inside quotes, and would hide the rows added after it</source>
        <translation>sa dernière ligne, à la ligne %1, se termine à l’intérieur de guillemets et masquerait les lignes ajoutées après elle</translation>
    </message>
    <message>
        <source>its line %1 is not UTF-8: a spreadsheet may have saved it in another character set</source>
        <translation>sa ligne %1 n’est pas en UTF-8&#xa0;: un tableur l’a peut-être enregistré dans un autre jeu de caractères</translation>
    </message>
</context>
<context>
    <name>CResultsMerge</name>
    <message>
        <source>%1 is not a results file of Quellix: %2</source>
        <translation>%1 n’est pas un fichier de résultats de Quellix&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>answer %1 again, as on line %2</source>
        <translation>réponse %1 à nouveau, comme à la ligne %2</translation>
    </message>
    <message>
        <source>answer %1 is also on %2, line %3, with other values; the one given first counts</source>
        <translation>la réponse %1 figure aussi dans %2, ligne %3, avec d’autres valeurs&#xa0;; celle donnée en premier compte</translation>
    </message>
</context>
<context>
    <name>CResultsReader</name>
    <message>
        <source>%1 fields instead of %2</source>
        <translation>%1 champs au lieu de %2</translation>
    </message>
    <message>
        <source>no valid value in %1</source>
        <translation>aucune valeur valide dans %1</translation>
    </message>
    <message>
        <source>hidden characters in %1: %2</source>
        <translation>caractères cachés dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cut off inside quotes</source>
        <translation>coupée à l’intérieur de guillemets</translation>
    </message>
    <message>
        <source>%1 %2 is none of the answers to %3</source>
        <translation>%1 %2 n’est aucune des réponses à %3</translation>
    </message>
    <message>
        <source>correct is %1, but the chosen answer %2 and the right one %3 say otherwise</source>
        <translation>correct vaut %1, mais la réponse choisie %2 et la bonne réponse %3 disent autre chose</translation>
    </message>
    <message>
        <source>not UTF-8: a spreadsheet may have saved the file in another character set</source>
        <translation>pas en UTF-8&#xa0;: un tableur a peut-être enregistré le fichier dans un autre jeu de caractères</translation>
    </message>
</context>
<context>
    <name>CResultsWriter</name>
    <message>
        <source>the file did not answer in time</source>
        <translation>le fichier n’a pas répondu à temps</translation>
    </message>
</context>
<context>
    <name>CSelectTrialDlg</name>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Atome</translation>
    </message>
    <message>
        <source>Hybridization</source>
        <translation>Hybridation</translation>
    </message>
    <message>
        <source>Select Trial</source>
        <translation>Choisir un exercice</translation>
    </message>
    <message>
        <source>&amp;Molecule:</source>
        <translation>&amp;Molécule&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CTrialPool</name>
    <message>
        <source>&apos;%1&apos; in --trials is neither a trial index nor a range such as 0-45.</source>
        <translation>&apos;%1&apos; dans --trials n&apos;est ni un numéro d&apos;exercice ni une plage comme 0-45.</translation>
    </message>
    <message>
        <source>There is no trial %1: the trials run from 0 to %2.</source>
        <translation>Il n&apos;y a pas d&apos;exercice %1&#xa0;: les exercices vont de 0 à %2.</translation>
    </message>
    <message>
        <source>The range %1 in --trials runs backwards.</source>
        <translation>La plage %1 dans --trials va à rebours.</translation>
    </message>
    <message>
        <source>Unknown question kind &apos;%1&apos; in --questions. The kinds are %2.</source>
        <translation>Type de question inconnu &apos;%1&apos; dans --questions. Les types sont %2.</translation>
    </message>
    <message>
        <source>Unknown molecule &apos;%1&apos; in --molecules. The molecules are %2.</source>
        <translation>Molécule inconnue &apos;%1&apos; dans --molecules. Les molécules sont %2.</translation>
    </message>
    <message>
        <source>No trial matches all of %1: the pool is empty.</source>
        <translation>Aucun exercice ne correspond à toutes les options %1&#xa0;: l&apos;ensemble est vide.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Close the program’s window and quit the program.
Exit</source>
        <translation>Ferme la fenêtre du programme et quitte le programme.
Quitter</translation>
    </message>
    <message>
        <source>Zoom &amp;in	Num +</source>
        <translation>Zoom &amp;avant	Num +</translation>
    </message>
    <message>
        <source>Show a closer view of the molecule.
Zoom in</source>
        <translation>Montre la molécule de plus près.
Zoom avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out	Num -</source>
        <translation>Zoom a&amp;rrière	Num -</translation>
    </message>
    <message>
        <source>Show the molecule from farther away.
Zoom out</source>
        <translation>Montre la molécule de plus loin.
Zoom arrière</translation>
    </message>
    <message>
        <source>&amp;Labels	Ctrl+L</source>
        <translation>&amp;Étiquettes	Ctrl+L</translation>
    </message>
    <message>
        <source>Show atom labels.
Labels</source>
        <translation>Affiche les étiquettes des atomes.
Étiquettes</translation>
    </message>
    <message>
        <source>&amp;Toolbar	Ctrl+T</source>
        <translation>&amp;Barre d’outils	Ctrl+T</translation>
    </message>
    <message>
        <source>Show the toolbar.
Show toolbar</source>
        <translation>Affiche la barre d’outils.
Afficher la barre d’outils</translation>
    </message>
    <message>
        <source>&amp;Status bar	Ctrl+S</source>
        <translation>Barre d’é&amp;tat	Ctrl+S</translation>
    </message>
    <message>
        <source>Show the status bar.
Show status bar</source>
        <translation>Affiche la barre d’état.
Afficher la barre d’état</translation>
    </message>
    <message>
        <source>&amp;Start animation	Enter</source>
        <translation>&amp;Démarrer l’animation	Entrée</translation>
    </message>
    <message>
        <source>Start animation.
Start animation</source>
        <translation>Démarre l’animation.
Démarrer l’animation</translation>
    </message>
    <message>
        <source>Sto&amp;p animation	Esc</source>
        <translation>&amp;Arrêter l’animation	Échap</translation>
    </message>
    <message>
        <source>Stop animation.
Stop animation</source>
        <translation>Arrête l’animation.
Arrêter l’animation</translation>
    </message>
    <message>
        <source>&amp;Home	Home</source>
        <translation>Position d’&amp;origine	Début</translation>
    </message>
    <message>
        <source>Show the molecule in its home orientation.
Home</source>
        <translation>Montre la molécule dans sa position d’origine.
Position d’origine</translation>
    </message>
    <message>
        <source>Help &amp;topics	F1</source>
        <translation>&amp;Rubriques d’aide	F1</translation>
    </message>
    <message>
        <source>Display the program’s Help topics.
Help topics</source>
        <translation>Affiche les rubriques d’aide du programme.
Rubriques d’aide</translation>
    </message>
    <message>
        <source>&amp;About Quellix</source>
        <translation>À &amp;propos de Quellix</translation>
    </message>
    <message>
        <source>Display the program’s version number and copyright notice.
About Quellix</source>
        <translation>Affiche le numéro de version et la mention de copyright du programme.
À propos de Quellix</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Rotation</source>
        <translation>&amp;Rotation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Marks with symbols</source>
        <translation>&amp;Marques avec symboles</translation>
    </message>
    <message>
        <source>Show a check mark on the correct answer and a cross on a wrong choice.
Marks with symbols</source>
        <translation>Affiche une coche sur la bonne réponse et une croix sur un mauvais choix.
Marques avec symboles</translation>
    </message>
</context>
<context>
    <name>ConfirmExit</name>
    <message>
        <source>Are you sure you want to exit Quellix now?</source>
        <translation>Voulez-vous vraiment quitter Quellix maintenant&#x202f;?</translation>
    </message>
</context>
<context>
    <name>InstructionPages</name>
    <message>
        <source>Welcome to Quellix </source>
        <translation>Bienvenue dans Quellix </translation>
    </message>
    <message>
        <source>You will be shown a variety of molecules, one at a time, in the left part of the window. The molecules will be rotating in a constant direction but each one will start with a random orientation. The right part of the window will display a question about the molecule, and will contain four buttons labeled with possible answers.

When you have determined the answer to the displayed question, click the corresponding button. If you answer the question correctly, the button you clicked will turn green. If you answer the question incorrectly, the button you clicked will turn red, and the button you should have clicked will turn green. After a couple of seconds another molecule and question will appear.

Click the Next button to continue.

</source>
        <translation>Diverses molécules vous seront présentées, une par une, dans la partie gauche de la fenêtre. Les molécules tournent toujours dans le même sens, mais chacune part d’une orientation aléatoire. La partie droite de la fenêtre affiche une question sur la molécule et quatre boutons portant les réponses possibles.

Lorsque vous avez trouvé la réponse à la question affichée, cliquez sur le bouton correspondant. Si votre réponse est juste, le bouton cliqué devient vert. Si elle est fausse, le bouton cliqué devient rouge et celui sur lequel vous auriez dû cliquer devient vert. Après quelques secondes, une autre molécule et une autre question apparaissent.

Cliquez sur le bouton «&#xa0;Suivant&#xa0;» pour continuer.

</translation>
    </message>
    <message>
        <source>Example One</source>
        <translation>Premier exemple</translation>
    </message>
    <message>
        <source>This first example shows an ammonia molecule. Notice that one bond between the nitrogen atom and a hydrogen atom is displayed in red and that the two remaining bonds are displayed in white.

Whenever you see bonds highlighted in white you will be asked: “How large is the angle between the bonds?” You will quickly become used to this and will not have to read the question each time a new molecule appears.

The buttons below the question will be labeled with the possible answers: 90°, 109°, 120°, 180°. In this case the correct answer is 109°.

Click the Next button to continue.

</source>
        <translation>Ce premier exemple montre une molécule d’ammoniac. Remarquez qu’une liaison entre l’atome d’azote et un atome d’hydrogène est affichée en rouge et que les deux autres liaisons sont affichées en blanc.

Chaque fois que des liaisons sont mises en évidence en blanc, la question sera&#xa0;: «&#xa0;Quel est l’angle entre les liaisons&#x202f;?&#xa0;» Vous vous y habituerez vite et n’aurez pas à relire la question à chaque nouvelle molécule.

Les boutons sous la question portent les réponses possibles&#xa0;: 90°, 109°, 120°, 180°. Ici, la bonne réponse est 109°.

Cliquez sur le bouton «&#xa0;Suivant&#xa0;» pour continuer.

</translation>
    </message>
    <message>
        <source>Example Two</source>
        <translation>Deuxième exemple</translation>
    </message>
    <message>
        <source>This second example shows a methane molecule. Notice that now all four bonds between the carbon atom and the hydrogen atoms are displayed in red, but the carbon atom itself is displayed with a white wire-frame sphere around it.

Whenever you see an atom displayed with a white wire-frame sphere around it you will be asked: “How many atoms are bonded to the atom?” or “What is the hybridization of the atom?”

The buttons below the question will be labeled with the possible answers: 1, 2, 3, 4 or sp3, sp2, sp, p. In this case the correct answer is either 4 or sp3, depending on the question.

Click the Next button to continue.

</source>
        <translation>Ce deuxième exemple montre une molécule de méthane. Remarquez que les quatre liaisons entre l’atome de carbone et les atomes d’hydrogène sont maintenant affichées en rouge, mais que l’atome de carbone lui-même est entouré d’une sphère filaire blanche.

Chaque fois qu’un atome est entouré d’une sphère filaire blanche, la question sera&#xa0;: «&#xa0;Combien d’atomes sont liés à l’atome&#x202f;?&#xa0;» ou «&#xa0;Quelle est l’hybridation de l’atome&#x202f;?&#xa0;»

Les boutons sous la question portent les réponses possibles&#xa0;: 1, 2, 3, 4 ou sp3, sp2, sp, p. Ici, la bonne réponse est 4 ou sp3, selon la question.

Cliquez sur le bouton «&#xa0;Suivant&#xa0;» pour continuer.

</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>After every ten questions the program will stop and show you feedback. A window will display a summary of information about the last ten blocks of questions you answered. This information includes your percentage of correct answers and your average response time.

When you are done viewing the information, click the Continue button to begin another block of questions. If you wish to stop testing and exit the Quellix program, click the Exit button.

Click the Next button to start.

</source>
        <translation>Toutes les dix questions, le programme s’arrête et vous présente un bilan. Une fenêtre résume les dix derniers blocs de questions auxquels vous avez répondu&#xa0;: votre pourcentage de bonnes réponses et votre temps de réaction moyen.

Lorsque vous avez fini de consulter ce bilan, cliquez sur le bouton «&#xa0;Continuer&#xa0;» pour commencer un autre bloc de questions. Si vous voulez arrêter l’entraînement et quitter Quellix, cliquez sur le bouton «&#xa0;Quitter&#xa0;».

Cliquez sur le bouton «&#xa0;Suivant&#xa0;» pour commencer.

</translation>
    </message>
    <message>
        <source>The Quellix window: a turning molecule on the left; on the right its name, the question and four round answer buttons.</source>
        <translation>La fenêtre de Quellix&#xa0;: à gauche, une molécule qui tourne&#xa0;; à droite, son nom, la question et quatre boutons de réponse ronds.</translation>
    </message>
    <message>
        <source>An ammonia molecule: two of its N–H bonds are drawn in white, the third in red.</source>
        <translation>Une molécule d’ammoniac&#xa0;: deux de ses liaisons N–H sont affichées en blanc, la troisième en rouge.</translation>
    </message>
    <message>
        <source>A methane molecule: its four C–H bonds are drawn in red, and the carbon atom lies inside a white wire-frame sphere.</source>
        <translation>Une molécule de méthane&#xa0;: ses quatre liaisons C–H sont affichées en rouge et l’atome de carbone est entouré d’une sphère filaire blanche.</translation>
    </message>
    <message>
        <source>The feedback window: bar charts of the percentage of correct answers and of the mean reaction time, block by block.</source>
        <translation>La fenêtre «&#xa0;Bilan&#xa0;»&#xa0;: des diagrammes en barres du pourcentage de bonnes réponses et du temps de réaction moyen, bloc par bloc.</translation>
    </message>
</context>
<context>
    <name>Molecules</name>
    <message>
        <source>Benzene</source>
        <translation>Benzène</translation>
    </message>
    <message>
        <source>Pyridine</source>
        <translation>Pyridine</translation>
    </message>
    <message>
        <source>Benzonitrile</source>
        <translation>Benzonitrile</translation>
    </message>
    <message>
        <source>Methylbutane</source>
        <translation>Méthylbutane</translation>
    </message>
    <message>
        <source>3,4-dimethyl-1-pentene</source>
        <translation>3,4-diméthylpent-1-ène</translation>
    </message>
    <message>
        <source>Acetic Acid</source>
        <translation>Acide acétique</translation>
    </message>
    <message>
        <source>Acetone</source>
        <translation>Acétone</translation>
    </message>
    <message>
        <source>Dimethyl Ether</source>
        <translation>Éther diméthylique</translation>
    </message>
    <message>
        <source>Aminopropanone</source>
        <translation>Aminopropanone</translation>
    </message>
    <message>
        <source>Cyclohexane</source>
        <translation>Cyclohexane</translation>
    </message>
    <message>
        <source>Cis-1,2-dibromocyclohexane</source>
        <translation>cis-1,2-dibromocyclohexane</translation>
    </message>
    <message>
        <source>Cis-1,3-dibromocyclohexane</source>
        <translation>cis-1,3-dibromocyclohexane</translation>
    </message>
    <message>
        <source>Trans-1,2-dibromocyclohexane</source>
        <translation>trans-1,2-dibromocyclohexane</translation>
    </message>
    <message>
        <source>Trans-1,3-dibromocyclohexane</source>
        <translation>trans-1,3-dibromocyclohexane</translation>
    </message>
    <message>
        <source>Isopropylidenecyclohexane</source>
        <translation>Isopropylidènecyclohexane</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Ammonia</source>
        <translation>Ammoniac</translation>
    </message>
    <message>
        <source>Methane</source>
        <translation>Méthane</translation>
    </message>
    <message>
        <source>Carbon Dioxide</source>
        <translation>Dioxyde de carbone</translation>
    </message>
    <message>
        <source>Hydrogen Cyanide</source>
        <translation>Cyanure d’hydrogène</translation>
    </message>
    <message>
        <source>Acetylene</source>
        <translation>Éthyne</translation>
    </message>
    <message>
        <source>Ethylene</source>
        <translation>Éthène</translation>
    </message>
    <message>
        <source>Ethane</source>
        <translation>Éthane</translation>
    </message>
    <message>
        <source>Propane</source>
        <translation>Propane</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>How large is the angle between the bonds?</source>
        <translation>Quel est l’angle entre les liaisons&#x202f;?</translation>
    </message>
    <message>
        <source>How many atoms are bonded to the atom?</source>
        <translation>Combien d’atomes sont liés à l’atome&#x202f;?</translation>
    </message>
    <message>
        <source>What is the hybridization of the atom?</source>
        <translation>Quelle est l’hybridation de l’atome&#x202f;?</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus d’espace libre sur le périphérique</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
</context>
</TS>
