<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Please send questions, comments, and suggestions to:</source>
        <translation>Envíe sus preguntas, comentarios y sugerencias a:</translation>
    </message>
    <message>
        <source>Quellix grew out of classroom practice with molecular models. Our thanks go to the students and teachers whose questions and suggestions shaped the drill.</source>
        <translation>Quellix nació de la práctica en el aula con modelos moleculares. Damos las gracias a los estudiantes y docentes cuyas preguntas y sugerencias han dado forma a la práctica.</translation>
    </message>
    <message>
        <source>About Quellix</source>
        <translation>Acerca de Quellix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Send e-mail to %1</source>
        <translation>Enviar un correo electrónico a %1</translation>
    </message>
    <message>
        <source>The Quellix team</source>
        <translation>El equipo de Quellix</translation>
    </message>
    <message>
        <source>Copyright © The Quellix developers. Provided as is, without any warranty.</source>
        <translation>Copyright © Los desarrolladores de Quellix. Se ofrece tal cual, sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Quellix icon</source>
        <translation>Icono de Quellix</translation>
    </message>
</context>
<context>
    <name>CAppendFile</name>
    <message>
        <source>the file was removed or replaced</source>
        <translation>el archivo se ha eliminado o sustituido</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>es una tubería con nombre (FIFO), no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>otro programa mantiene bloqueado el archivo</translation>
    </message>
</context>
<context>
    <name>CCommandLine</name>
    <message>
        <source>--results needs a file name.</source>
        <translation>--results necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>The student name must not contain control characters such as line breaks or tabs.</source>
        <translation>El nombre del estudiante no puede contener caracteres de control como saltos de línea o tabuladores.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;. Quellix speaks %2.</source>
        <translation>Idioma desconocido «%1». Quellix habla %2.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Append each answer to &lt;file&gt; as one line of comma-separated values. The file is never truncated; a new one starts with a header line.</source>
        <translation>Añade cada respuesta a &lt;archivo&gt; como una línea de valores separados por comas. El archivo nunca se trunca; uno nuevo empieza con una línea de encabezado.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Write &lt;name&gt; in the student column of the results file.</source>
        <translation>Escribe &lt;nombre&gt; en la columna «student» del archivo de resultados.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>Speak the language &lt;code&gt;: en, de, es or fr. Without it, the system&apos;s locale decides.</source>
        <translation>Usa el idioma &lt;código&gt;: en, de, es o fr. Sin esta opción, decide la configuración regional del sistema.</translation>
    </message>
    <message>
        <source>Quellix, a drill in reading the 3D geometry of molecules.</source>
        <translation>Quellix, una práctica para leer la geometría tridimensional de las moléculas.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--%1 is only used together with --%2.</source>
        <translation>--%1 solo se usa junto con --%2.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 se ha indicado más de una vez.</translation>
    </message>
    <message>
        <source>The file name given with --%1, %2, is not valid in the system&apos;s character encoding.</source>
        <translation>El nombre de archivo indicado con --%1, %2, no es válido en la codificación de caracteres del sistema.</translation>
    </message>
    <message>
        <source>--blocks needs a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--blocks necesita un número entero de 1 a %1, no &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 to %1, not &apos;%2&apos;.</source>
        <translation>--seed necesita un número entero de 0 a %1, no &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>list</source>
        <translation>lista</translation>
    </message>
    <message>
        <source>Draw from the trials &lt;list&gt;: indexes and ranges such as 0-45,83, or all (0-84).</source>
        <translation>Sacar de las pruebas &lt;lista&gt;: índices y rangos como 0-45,83, o all (0-84).</translation>
    </message>
    <message>
        <source>Draw only trials that ask the questions &lt;list&gt;: angle, bonded_atoms, hybridization.</source>
        <translation>Sacar solo pruebas con las preguntas &lt;lista&gt;: angle, bonded_atoms, hybridization.</translation>
    </message>
    <message>
        <source>Draw only trials of the molecules &lt;list&gt;, named in English or in the language spoken, in any case, such as Water,Methane,Acetic acid.</source>
        <translation>Sacar solo pruebas de las moléculas &lt;lista&gt;, con su nombre en inglés o en el idioma hablado, en mayúsculas o minúsculas, como Water,Methane,Acetic acid.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>End the drill after &lt;n&gt; blocks of ten answers (1 to 1000), with a last feedback window.</source>
        <translation>Terminar el ejercicio tras &lt;n&gt; bloques de diez respuestas (de 1 a 1000), con una última ventana de resultados.</translation>
    </message>
    <message>
        <source>Draw the same trials and start orientations from the same pool in every run with the same &lt;n&gt; (0 to 4294967295), so that a class gets one sequence. Without it, every run differs.</source>
        <translation>Sacar las mismas pruebas y orientaciones iniciales del mismo conjunto en cada ejecución con el mismo &lt;n&gt; (de 0 a 4294967295), para que toda una clase reciba una misma secuencia. Sin esta opción, cada ejecución es distinta.</translation>
    </message>
    <message>
        <source>The drill draws from trials 0-45 when none of --trials, --questions and --molecules is given; otherwise from the set of --trials, or from all 85 trials without it, keeping only the trials that --questions and --molecules name.</source>
        <translation>El ejercicio saca de las pruebas 0-45 si no se da ninguna de --trials, --questions y --molecules; si no, del conjunto de --trials, o sin ella de las 85 pruebas, y conserva solo las pruebas que nombran --questions y --molecules.</translation>
    </message>
    <message>
        <source>The name given with --%1, %2, is not valid in the system&apos;s character encoding.</source>
        <translation>El nombre indicado con --%1, %2, no es válido en la codificación de caracteres del sistema.</translation>
    </message>
    <message>
        <source>--deck needs a file name.</source>
        <translation>--deck necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>Drill the trials of the deck &lt;file&gt;, a teacher&apos;s own molecules as comma-separated values, instead of the built-in ones. --trials, --questions and --molecules then choose among the deck&apos;s trials.</source>
        <translation>Practica las pruebas de la baraja &lt;archivo&gt;, moléculas propias de un profesor en valores separados por comas, en lugar de las incorporadas. --trials, --questions y --molecules eligen entonces entre las pruebas de la baraja.</translation>
    </message>
</context>
<context>
    <name>CControlView</name>
    <message>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>Key %1, your answer, wrong</source>
        <translation>Tecla %1, su respuesta, incorrecta</translation>
    </message>
    <message>
        <source>Key %1, correct</source>
        <translation>Tecla %1, correcta</translation>
    </message>
    <message>
        <source>Key %1, your answer, correct</source>
        <translation>Tecla %1, su respuesta, correcta</translation>
    </message>
    <message>
        <source>Press %1 to give this answer</source>
        <translation>Pulse %1 para dar esta respuesta</translation>
    </message>
</context>
<context>
    <name>CFeedbackDlg</name>
    <message>
        <source>Accuracy (percent correct)</source>
        <translation>Aciertos (porcentaje)</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Bloque:</translation>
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
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Reaction time (seconds)</source>
        <translation>Tiempo de reacción (segundos)</translation>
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
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>The session is complete.</source>
        <translation>La sesión ha terminado.</translation>
    </message>
    <message>
        <source>No block</source>
        <translation>Ningún bloque</translation>
    </message>
    <message>
        <source>Block %1: %2 % correct</source>
        <translation>Bloque %1: %2&#xa0;% de aciertos</translation>
    </message>
    <message>
        <source>Block %1: %2 seconds</source>
        <translation>Bloque %1: %2 segundos</translation>
    </message>
    <message>
        <source>Block %1: %2 % correct, %3 seconds</source>
        <translation>Bloque %1: %2&#xa0;% de aciertos, %3 segundos</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>For Help, press F1.</source>
        <translation>Para obtener ayuda, pulse F1.</translation>
    </message>
    <message>
        <source>The help page %1 could not be found.</source>
        <translation>No se encontró la página de ayuda %1.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: no program to show web pages was found.</source>
        <translation>No se pudo abrir la página de ayuda %1: no se encontró ningún programa para mostrar páginas web.</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Cambiar el tamaño de la ventana</translation>
    </message>
</context>
<context>
    <name>CMoleculeView</name>
    <message>
        <source>ChoosePixelFormat() failed.</source>
        <translation>Error en ChoosePixelFormat().</translation>
    </message>
    <message>
        <source>InitPixelFormat() failed.</source>
        <translation>Error en InitPixelFormat().</translation>
    </message>
    <message>
        <source>wglCreateContext() failed.</source>
        <translation>Error en wglCreateContext().</translation>
    </message>
    <message>
        <source>wglMakeCurrent() failed.</source>
        <translation>Error en wglMakeCurrent().</translation>
    </message>
    <message>
        <source>Marked: the atom %1.</source>
        <translation>Marcado: el átomo %1.</translation>
    </message>
    <message>
        <source>Marked: the bonds %1 and %2.</source>
        <translation>Marcados: los enlaces %1 y %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 atoms: %2.</source>
        <translation>%1 átomos: %2.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Correcto: %1.</translation>
    </message>
    <message>
        <source>Wrong: you chose %1; the right answer is %2.</source>
        <translation>Incorrecto: eligió %1; la respuesta correcta es %2.</translation>
    </message>
</context>
<context>
    <name>CQuellixApp</name>
    <message>
        <source>The results file %1 cannot be opened for appending: %2.

Quellix ends now.</source>
        <translation>El archivo de resultados %1 no se puede abrir para añadir datos: %2.

Quellix se cierra ahora.</translation>
    </message>
    <message>
        <source>An answer could not be written to the results file %1: %2.

The drill goes on. Quellix keeps the answers and writes them as soon as the file can be written again.</source>
        <translation>No se pudo escribir una respuesta en el archivo de resultados %1: %2.

La práctica continúa. Quellix guarda las respuestas y las escribe en cuanto se pueda volver a escribir en el archivo.</translation>
    </message>
    <message>
        <source>Not all answers could be written to the results file %1: %2.

Answers not written: %3.</source>
        <translation>No se pudieron escribir todas las respuestas en el archivo de resultados %1: %2.

Respuestas no escritas: %3.</translation>
    </message>
</context>
<context>
    <name>CReportCommandLine</name>
    <message>
        <source>OUT</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>Write the report as a PDF file, without a window.</source>
        <translation>Escribe el informe como archivo PDF, sin ventana.</translation>
    </message>
    <message>
        <source>Write the report as a web page, without a window.</source>
        <translation>Escribe el informe como página web, sin ventana.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Only this student&apos;s answers.</source>
        <translation>Solo las respuestas de este alumno.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>Only sessions started on this day (YYYY-MM-DD) or later.</source>
        <translation>Solo sesiones iniciadas este día (YYYY-MM-DD) o después.</translation>
    </message>
    <message>
        <source>Only sessions started on this day (YYYY-MM-DD) or earlier.</source>
        <translation>Solo sesiones iniciadas este día (YYYY-MM-DD) o antes.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>The language of the report: en, de, es or fr.</source>
        <translation>El idioma del informe: en, de, es o fr.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>The class report: what the results files of Quellix show about a class.</source>
        <translation>El informe de la clase: lo que los archivos de resultados de Quellix muestran de una clase.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Results files of Quellix.</source>
        <translation>Archivos de resultados de Quellix.</translation>
    </message>
    <message>
        <source>FILE...</source>
        <translation>ARCHIVO...</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 se ha indicado más de una vez.</translation>
    </message>
    <message>
        <source>--%1 needs a date as YYYY-MM-DD, not &apos;%2&apos;.</source>
        <translation>--%1 necesita una fecha como YYYY-MM-DD, no «%2».</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;. Quellix speaks %2.</source>
        <translation>Idioma desconocido «%1». Quellix habla %2.</translation>
    </message>
    <message>
        <source>--until lies before --since.</source>
        <translation>--until es anterior a --since.</translation>
    </message>
    <message>
        <source>No results file is given.</source>
        <translation>No se ha indicado ningún archivo de resultados.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMAÑO</translation>
    </message>
    <message>
        <source>The PDF&apos;s paper: a4 or letter. By default the paper of LC_PAPER&apos;s locale.</source>
        <translation>El papel del PDF: a4 o letter. Por omisión, el papel de la configuración regional de LC_PAPER.</translation>
    </message>
    <message>
        <source>Unknown paper &apos;%1&apos;. The report prints on %2.</source>
        <translation>Papel desconocido «%1». El informe se imprime en %2.</translation>
    </message>
    <message>
        <source>No student is named &apos;%1&apos; in the files.</source>
        <translation>Ningún alumno se llama «%1» en los archivos.</translation>
    </message>
    <message>
        <source>%1 Did you mean: %2?</source>
        <translation>%1 ¿Quería decir: %2?</translation>
    </message>
    <message>
        <source>Write each student&apos;s grades as a CSV file for a learning platform&apos;s gradebook, without a window.</source>
        <translation>Escribir las notas de cada alumno como archivo CSV para el libro de calificaciones de una plataforma de aprendizaje, sin ventana.</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <translation>PORCENTAJE</translation>
    </message>
    <message>
        <source>A student whose accuracy is below this needs help (default 60).</source>
        <translation>Un alumno con una precisión por debajo de esta necesita ayuda (60 por omisión).</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDEN</translation>
    </message>
    <message>
        <source>The students in the PDF and the web page: by name (default) or by accuracy, the lowest first.</source>
        <translation>Los alumnos en el PDF y la página web: por nombre (por omisión) o por precisión, la más baja primero.</translation>
    </message>
    <message>
        <source>Group the report by class, a class for each results file, and compare the classes.</source>
        <translation>Agrupar el informe por clase, una clase por archivo de resultados, y comparar las clases.</translation>
    </message>
    <message>
        <source>Unknown order &apos;%1&apos;. --sort takes %2.</source>
        <translation>Orden desconocido «%1». --sort admite %2.</translation>
    </message>
    <message>
        <source>--below needs a whole percent from 0 to 100, not &apos;%1&apos;.</source>
        <translation>--below necesita un porcentaje entero de 0 a 100, no «%1».</translation>
    </message>
    <message>
        <source>The teacher&apos;s deck the answers may be to: its molecules are drawn and named in the report.</source>
        <translation>La baraja del profesor a la que pueden corresponder las respuestas: el informe dibuja y nombra sus moléculas.</translation>
    </message>
</context>
<context>
    <name>CReportTables</name>
    <message>
        <source>Trial</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Answers chosen</source>
        <translation>Respuestas elegidas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
</context>
<context>
    <name>CReportTexts</name>
    <message>
        <source>Bond angle</source>
        <translation>Ángulo de enlace</translation>
    </message>
    <message>
        <source>Bonded atoms</source>
        <translation>Átomos enlazados</translation>
    </message>
    <message>
        <source>Hybridization</source>
        <translation>Hibridación</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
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
        <translation>%1%2 puntos</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 % chose %2</source>
        <translation>el %1&#xa0;% eligió %2</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <translation>%1 (correcta)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Question kinds and molecules</source>
        <translation>Tipos de pregunta y moléculas</translation>
    </message>
    <message>
        <source>The hardest trials</source>
        <translation>Los ejercicios más difíciles</translation>
    </message>
    <message>
        <source>Rows left out</source>
        <translation>Filas omitidas</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Files read</source>
        <translation>Archivos leídos</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Class accuracy</source>
        <translation>Aciertos de la clase</translation>
    </message>
    <message>
        <source>Median response time</source>
        <translation>Mediana del tiempo de reacción</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Mediana del tiempo</translation>
    </message>
    <message>
        <source>First to last block</source>
        <translation>Del primer al último bloque</translation>
    </message>
    <message>
        <source>No trial has %1 answers or more with a wrong one among them.</source>
        <translation>Ningún ejercicio tiene %1 respuestas o más con alguna incorrecta.</translation>
    </message>
    <message>
        <source>Right answer: %1</source>
        <translation>Respuesta correcta: %1</translation>
    </message>
    <message>
        <source>%1 right of %2 answers, median %3</source>
        <translation>%1 de aciertos en %2 respuestas, mediana %3</translation>
    </message>
    <message>
        <source>Accuracy by question kind</source>
        <translation>Aciertos por tipo de pregunta</translation>
    </message>
    <message>
        <source>Median time by question kind</source>
        <translation>Mediana del tiempo por tipo de pregunta</translation>
    </message>
    <message>
        <source>Accuracy by molecule</source>
        <translation>Aciertos por molécula</translation>
    </message>
    <message>
        <source>Median time by molecule</source>
        <translation>Mediana del tiempo por molécula</translation>
    </message>
    <message>
        <source>Rows left out: %1</source>
        <translation>Filas omitidas: %1</translation>
    </message>
    <message>
        <source>Each bar: a block of ten answers, %1</source>
        <translation>Cada barra: un bloque de diez respuestas, %1</translation>
    </message>
    <message>
        <source>Each bar: a lesson, %1</source>
        <translation>Cada barra: una clase, %1</translation>
    </message>
    <message>
        <source>Each bar: a week, %1</source>
        <translation>Cada barra: una semana, %1</translation>
    </message>
    <message>
        <source>Each bar: a month, %1</source>
        <translation>Cada barra: un mes, %1</translation>
    </message>
    <message>
        <source>Each bar: a year, %1</source>
        <translation>Cada barra: un año, %1</translation>
    </message>
    <message>
        <source>Report for %1</source>
        <translation>Informe de %1</translation>
    </message>
    <message>
        <source>W%1</source>
        <comment>a calendar week&apos;s number</comment>
        <translation>S%1</translation>
    </message>
    <message>
        <source>Each student&apos;s accuracy over time:</source>
        <translation>La precisión de cada alumno a lo largo del tiempo:</translation>
    </message>
    <message>
        <source>%1 right of %2 answers.</source>
        <translation>%1 de acierto en %2 respuestas.</translation>
    </message>
    <message>
        <source>%1 Practise %2 most (%3).</source>
        <translation>%1 Practica sobre todo: %2 (%3).</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Last lesson</source>
        <translation>Última clase</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>First to last lessons</source>
        <translation>De las primeras a las últimas clases</translation>
    </message>
    <message>
        <source>Weakest kind</source>
        <translation>Tipo más débil</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Need help</source>
        <translation>Necesitan ayuda</translation>
    </message>
    <message>
        <source>%1 — 1 lesson, %2</source>
        <translation>%1 — 1 clase, %2</translation>
    </message>
    <message>
        <source>%1 — %2 lessons, last %3</source>
        <translation>%1 — %2 clases, la última %3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilidad</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discriminación</translation>
    </message>
    <message>
        <source>Answers chosen</source>
        <translation>Respuestas elegidas</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Students whose accuracy is below %1 %, or fell by %2 points or more from their first lessons to their last (a third of their lessons each, six lessons at least), with the question kind they do worst in.</source>
        <translation>Alumnos cuya precisión está por debajo del %1&#xa0;%, o ha bajado %2 puntos o más de sus primeras clases a las últimas (un tercio de sus clases cada vez, seis clases como mínimo), con el tipo de pregunta en el que peor les va.</translation>
    </message>
    <message>
        <source>Below %1 %</source>
        <translation>Por debajo del %1&#xa0;%</translation>
    </message>
    <message>
        <source>Fell %1 points</source>
        <translation>Bajó %1 puntos</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Each trial the students answered, the lowest facility first. Facility: the share of answers right. Discrimination: how well the trial tells the strong students from the weak, the correlation between answering it right and a student&apos;s accuracy on their other answers, over the students who met it (%1 at least). Flagged: facility below %2 % (hard) or above %3 % (easy), discrimination below %4 (needs a look).</source>
        <translation>Cada ejercicio respondido, primero el de menor índice de facilidad. Facilidad: la proporción de respuestas correctas. Discriminación: lo bien que el ejercicio separa a los alumnos fuertes de los débiles, la correlación entre acertarlo y la precisión del alumno en sus demás respuestas, entre los alumnos que lo vieron (%1 como mínimo). Marcados: facilidad por debajo del %2&#xa0;% (difícil) o por encima del %3&#xa0;% (fácil), discriminación por debajo de %4 (revisar).</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>needs a look</source>
        <translation>revisar</translation>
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
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Who needs help</source>
        <translation>Quién necesita ayuda</translation>
    </message>
    <message>
        <source>Every trial</source>
        <translation>Todos los ejercicios</translation>
    </message>
    <message>
        <source>Who chose a wrong answer</source>
        <translation>Quién eligió una respuesta incorrecta</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Clases</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Clases</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Clase %1</translation>
    </message>
    <message>
        <source>No student needs help by these measures.</source>
        <translation>Según estos criterios, ningún alumno necesita ayuda.</translation>
    </message>
</context>
<context>
    <name>CReportWindow</name>
    <message>
        <source>any day</source>
        <translation>cualquier día</translation>
    </message>
    <message>
        <source>Question kinds</source>
        <translation>Tipos de pregunta</translation>
    </message>
    <message>
        <source>Molecules</source>
        <translation>Moléculas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>Export as &amp;PDF...</source>
        <translation>Exportar como &amp;PDF...</translation>
    </message>
    <message>
        <source>Export as &amp;HTML...</source>
        <translation>Exportar como &amp;HTML...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Alumno:</translation>
    </message>
    <message>
        <source>Since:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Todos los alumnos</translation>
    </message>
    <message>
        <source>Question kind</source>
        <translation>Tipo de pregunta</translation>
    </message>
    <message>
        <source>Molecule</source>
        <translation>Molécula</translation>
    </message>
    <message>
        <source>Open results files</source>
        <translation>Abrir archivos de resultados</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Exportar como HTML</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Páginas web (*.html)</translation>
    </message>
    <message>
        <source>Results files (*.csv)</source>
        <translation>Archivos de resultados (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export &amp;grades...</source>
        <translation>Exportar &amp;notas...</translation>
    </message>
    <message>
        <source>Export grades</source>
        <translation>Exportar notas</translation>
    </message>
    <message>
        <source>Gradebook files (*.csv)</source>
        <translation>Archivos de calificaciones (*.csv)</translation>
    </message>
    <message>
        <source>All classes</source>
        <translation>Todas las clases</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Clase:</translation>
    </message>
    <message>
        <source>Choose a student to see their lessons.</source>
        <translation>Elija un alumno para ver sus clases.</translation>
    </message>
    <message>
        <source>Lessons of %1</source>
        <translation>Clases de %1</translation>
    </message>
    <message>
        <source>Choose a trial to see who chose each wrong answer.</source>
        <translation>Elija un ejercicio para ver quién eligió cada respuesta incorrecta.</translation>
    </message>
    <message>
        <source>No one chose a wrong answer.</source>
        <translation>Nadie eligió una respuesta incorrecta.</translation>
    </message>
</context>
<context>
    <name>CReportWriters</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is also read as a results file; the report would replace it.</source>
        <translation>%1 también se lee como archivo de resultados; el informe lo sustituiría.</translation>
    </message>
    <message>
        <source>the PDF cannot be drawn</source>
        <translation>no se puede dibujar el PDF</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>no se puede escribir el archivo</translation>
    </message>
</context>
<context>
    <name>CResultsFile</name>
    <message>
        <source>its first line is not the header of a Quellix results file</source>
        <translation>su primera línea no es la cabecera de un archivo de resultados de Quellix</translation>
    </message>
    <message>
        <source>its last row, on line %1, ends inside quotes, and would hide the rows added after it</source>
        <translation>su última fila, en la línea %1, termina dentro de comillas y ocultaría las filas añadidas después</translation>
    </message>
    <message>
        <source>its line %1 is not UTF-8: a spreadsheet may have saved it in another character set</source>
        <translation>su línea %1 no es UTF-8: puede que una hoja de cálculo lo haya guardado en otro juego de caracteres</translation>
    </message>
</context>
<context>
    <name>CResultsMerge</name>
    <message>
        <source>%1 is not a results file of Quellix: %2</source>
        <translation>%1 no es un archivo de resultados de Quellix: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>answer %1 again, as on line %2</source>
        <translation>la respuesta %1 otra vez, como en la línea %2</translation>
    </message>
    <message>
        <source>answer %1 is also on %2, line %3, with other values; the one given first counts</source>
        <translation>la respuesta %1 también está en %2, línea %3, con otros valores; cuenta la dada primero</translation>
    </message>
</context>
<context>
    <name>CResultsReader</name>
    <message>
        <source>%1 fields instead of %2</source>
        <translation>%1 campos en lugar de %2</translation>
    </message>
    <message>
        <source>no valid value in %1</source>
        <translation>ningún valor válido en %1</translation>
    </message>
    <message>
        <source>hidden characters in %1: %2</source>
        <translation>caracteres ocultos en %1: %2</translation>
    </message>
    <message>
        <source>cut off inside quotes</source>
        <translation>cortada dentro de comillas</translation>
    </message>
    <message>
        <source>%1 %2 is none of the answers to %3</source>
        <translation>%1 %2 no es ninguna de las respuestas a %3</translation>
    </message>
    <message>
        <source>correct is %1, but the chosen answer %2 and the right one %3 say otherwise</source>
        <translation>correct es %1, pero la respuesta elegida %2 y la correcta %3 dicen otra cosa</translation>
    </message>
    <message>
        <source>not UTF-8: a spreadsheet may have saved the file in another character set</source>
        <translation>no es UTF-8: puede que una hoja de cálculo haya guardado el archivo en otro juego de caracteres</translation>
    </message>
</context>
<context>
    <name>CResultsWriter</name>
    <message>
        <source>the file did not answer in time</source>
        <translation>el archivo no ha respondido a tiempo</translation>
    </message>
</context>
<context>
    <name>CSelectTrialDlg</name>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Átomo</translation>
    </message>
    <message>
        <source>Hybridization</source>
        <translation>Hibridación</translation>
    </message>
    <message>
        <source>Select Trial</source>
        <translation>Seleccionar ejercicio</translation>
    </message>
    <message>
        <source>&amp;Molecule:</source>
        <translation>&amp;Molécula:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CTrialPool</name>
    <message>
        <source>&apos;%1&apos; in --trials is neither a trial index nor a range such as 0-45.</source>
        <translation>&apos;%1&apos; en --trials no es ni un índice de prueba ni un rango como 0-45.</translation>
    </message>
    <message>
        <source>There is no trial %1: the trials run from 0 to %2.</source>
        <translation>No existe la prueba %1: las pruebas van de 0 a %2.</translation>
    </message>
    <message>
        <source>The range %1 in --trials runs backwards.</source>
        <translation>El rango %1 en --trials va hacia atrás.</translation>
    </message>
    <message>
        <source>Unknown question kind &apos;%1&apos; in --questions. The kinds are %2.</source>
        <translation>Tipo de pregunta desconocido &apos;%1&apos; en --questions. Los tipos son %2.</translation>
    </message>
    <message>
        <source>Unknown molecule &apos;%1&apos; in --molecules. The molecules are %2.</source>
        <translation>Molécula desconocida &apos;%1&apos; en --molecules. Las moléculas son %2.</translation>
    </message>
    <message>
        <source>No trial matches all of %1: the pool is empty.</source>
        <translation>Ninguna prueba cumple todas las opciones %1: el conjunto está vacío.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Close the program’s window and quit the program.
Exit</source>
        <translation>Cierra la ventana del programa y sale del programa.
Salir</translation>
    </message>
    <message>
        <source>Zoom &amp;in	Num +</source>
        <translation>&amp;Acercar	Núm +</translation>
    </message>
    <message>
        <source>Show a closer view of the molecule.
Zoom in</source>
        <translation>Muestra la molécula más de cerca.
Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out	Num -</source>
        <translation>A&amp;lejar	Núm -</translation>
    </message>
    <message>
        <source>Show the molecule from farther away.
Zoom out</source>
        <translation>Muestra la molécula desde más lejos.
Alejar</translation>
    </message>
    <message>
        <source>&amp;Labels	Ctrl+L</source>
        <translation>&amp;Etiquetas	Ctrl+L</translation>
    </message>
    <message>
        <source>Show atom labels.
Labels</source>
        <translation>Muestra las etiquetas de los átomos.
Etiquetas</translation>
    </message>
    <message>
        <source>&amp;Toolbar	Ctrl+T</source>
        <translation>&amp;Barra de herramientas	Ctrl+T</translation>
    </message>
    <message>
        <source>Show the toolbar.
Show toolbar</source>
        <translation>Muestra la barra de herramientas.
Mostrar barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status bar	Ctrl+S</source>
        <translation>Barra de e&amp;stado	Ctrl+S</translation>
    </message>
    <message>
        <source>Show the status bar.
Show status bar</source>
        <translation>Muestra la barra de estado.
Mostrar barra de estado</translation>
    </message>
    <message>
        <source>&amp;Start animation	Enter</source>
        <translation>&amp;Iniciar animación	Intro</translation>
    </message>
    <message>
        <source>Start animation.
Start animation</source>
        <translation>Inicia la animación.
Iniciar animación</translation>
    </message>
    <message>
        <source>Sto&amp;p animation	Esc</source>
        <translation>&amp;Detener animación	Esc</translation>
    </message>
    <message>
        <source>Stop animation.
Stop animation</source>
        <translation>Detiene la animación.
Detener animación</translation>
    </message>
    <message>
        <source>&amp;Home	Home</source>
        <translation>&amp;Posición inicial	Inicio</translation>
    </message>
    <message>
        <source>Show the molecule in its home orientation.
Home</source>
        <translation>Muestra la molécula en su posición inicial.
Posición inicial</translation>
    </message>
    <message>
        <source>Help &amp;topics	F1</source>
        <translation>&amp;Temas de ayuda	F1</translation>
    </message>
    <message>
        <source>Display the program’s Help topics.
Help topics</source>
        <translation>Muestra los temas de ayuda del programa.
Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About Quellix</source>
        <translation>&amp;Acerca de Quellix</translation>
    </message>
    <message>
        <source>Display the program’s version number and copyright notice.
About Quellix</source>
        <translation>Muestra el número de versión y el aviso de copyright del programa.
Acerca de Quellix</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Rotation</source>
        <translation>&amp;Rotación</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Marks with symbols</source>
        <translation>&amp;Marcas con símbolos</translation>
    </message>
    <message>
        <source>Show a check mark on the correct answer and a cross on a wrong choice.
Marks with symbols</source>
        <translation>Muestra una marca de verificación en la respuesta correcta y una cruz en una elección incorrecta.
Marcas con símbolos</translation>
    </message>
</context>
<context>
    <name>ConfirmExit</name>
    <message>
        <source>Are you sure you want to exit Quellix now?</source>
        <translation>¿Seguro que desea salir de Quellix ahora?</translation>
    </message>
</context>
<context>
    <name>InstructionPages</name>
    <message>
        <source>Welcome to Quellix </source>
        <translation>Bienvenido a Quellix </translation>
    </message>
    <message>
        <source>You will be shown a variety of molecules, one at a time, in the left part of the window. The molecules will be rotating in a constant direction but each one will start with a random orientation. The right part of the window will display a question about the molecule, and will contain four buttons labeled with possible answers.

When you have determined the answer to the displayed question, click the corresponding button. If you answer the question correctly, the button you clicked will turn green. If you answer the question incorrectly, the button you clicked will turn red, and the button you should have clicked will turn green. After a couple of seconds another molecule and question will appear.

Click the Next button to continue.

</source>
        <translation>En la parte izquierda de la ventana verá una serie de moléculas, una a una. Las moléculas giran siempre en el mismo sentido, pero cada una empieza con una orientación aleatoria. La parte derecha de la ventana muestra una pregunta sobre la molécula y cuatro botones con las respuestas posibles.

Cuando sepa la respuesta a la pregunta mostrada, haga clic en el botón correspondiente. Si responde correctamente, el botón en el que hizo clic se pondrá verde. Si responde incorrectamente, ese botón se pondrá rojo y el botón correcto se pondrá verde. Tras un par de segundos aparecerán otra molécula y otra pregunta.

Haga clic en el botón «Siguiente» para continuar.

</translation>
    </message>
    <message>
        <source>Example One</source>
        <translation>Primer ejemplo</translation>
    </message>
    <message>
        <source>This first example shows an ammonia molecule. Notice that one bond between the nitrogen atom and a hydrogen atom is displayed in red and that the two remaining bonds are displayed in white.

Whenever you see bonds highlighted in white you will be asked: “How large is the angle between the bonds?” You will quickly become used to this and will not have to read the question each time a new molecule appears.

The buttons below the question will be labeled with the possible answers: 90°, 109°, 120°, 180°. In this case the correct answer is 109°.

Click the Next button to continue.

</source>
        <translation>Este primer ejemplo muestra una molécula de amoníaco. Observe que un enlace entre el átomo de nitrógeno y un átomo de hidrógeno se muestra en rojo y que los otros dos enlaces se muestran en blanco.

Siempre que vea enlaces resaltados en blanco, se le preguntará: «¿Cuánto mide el ángulo entre los enlaces?». Pronto se acostumbrará y no tendrá que leer la pregunta cada vez que aparezca una molécula nueva.

Los botones bajo la pregunta llevan las respuestas posibles: 90°, 109°, 120°, 180°. En este caso la respuesta correcta es 109°.

Haga clic en el botón «Siguiente» para continuar.

</translation>
    </message>
    <message>
        <source>Example Two</source>
        <translation>Segundo ejemplo</translation>
    </message>
    <message>
        <source>This second example shows a methane molecule. Notice that now all four bonds between the carbon atom and the hydrogen atoms are displayed in red, but the carbon atom itself is displayed with a white wire-frame sphere around it.

Whenever you see an atom displayed with a white wire-frame sphere around it you will be asked: “How many atoms are bonded to the atom?” or “What is the hybridization of the atom?”

The buttons below the question will be labeled with the possible answers: 1, 2, 3, 4 or sp3, sp2, sp, p. In this case the correct answer is either 4 or sp3, depending on the question.

Click the Next button to continue.

</source>
        <translation>Este segundo ejemplo muestra una molécula de metano. Observe que ahora los cuatro enlaces entre el átomo de carbono y los átomos de hidrógeno se muestran en rojo, pero el propio átomo de carbono aparece rodeado por una esfera de malla blanca.

Siempre que vea un átomo rodeado por una esfera de malla blanca, se le preguntará: «¿Cuántos átomos están enlazados al átomo?» o «¿Cuál es la hibridación del átomo?».

Los botones bajo la pregunta llevan las respuestas posibles: 1, 2, 3, 4 o sp3, sp2, sp, p. En este caso la respuesta correcta es 4 o sp3, según la pregunta.

Haga clic en el botón «Siguiente» para continuar.

</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>After every ten questions the program will stop and show you feedback. A window will display a summary of information about the last ten blocks of questions you answered. This information includes your percentage of correct answers and your average response time.

When you are done viewing the information, click the Continue button to begin another block of questions. If you wish to stop testing and exit the Quellix program, click the Exit button.

Click the Next button to start.

</source>
        <translation>Cada diez preguntas, el programa se detiene y le muestra sus resultados. Una ventana resume los últimos diez bloques de preguntas que ha respondido: su porcentaje de aciertos y su tiempo de reacción medio.

Cuando haya terminado de ver la información, haga clic en el botón «Continuar» para empezar otro bloque de preguntas. Si desea dejar la práctica y salir de Quellix, haga clic en el botón «Salir».

Haga clic en el botón «Siguiente» para empezar.

</translation>
    </message>
    <message>
        <source>The Quellix window: a turning molecule on the left; on the right its name, the question and four round answer buttons.</source>
        <translation>La ventana de Quellix: a la izquierda, una molécula que gira; a la derecha, su nombre, la pregunta y cuatro botones redondos de respuesta.</translation>
    </message>
    <message>
        <source>An ammonia molecule: two of its N–H bonds are drawn in white, the third in red.</source>
        <translation>Una molécula de amoníaco: dos de sus enlaces N–H se muestran en blanco y el tercero en rojo.</translation>
    </message>
    <message>
        <source>A methane molecule: its four C–H bonds are drawn in red, and the carbon atom lies inside a white wire-frame sphere.</source>
        <translation>Una molécula de metano: sus cuatro enlaces C–H se muestran en rojo y el átomo de carbono está rodeado por una esfera de malla blanca.</translation>
    </message>
    <message>
        <source>The feedback window: bar charts of the percentage of correct answers and of the mean reaction time, block by block.</source>
        <translation>La ventana «Resultados»: gráficos de barras del porcentaje de aciertos y del tiempo medio de reacción, bloque a bloque.</translation>
    </message>
</context>
<context>
    <name>Molecules</name>
    <message>
        <source>Benzene</source>
        <translation>Benceno</translation>
    </message>
    <message>
        <source>Pyridine</source>
        <translation>Piridina</translation>
    </message>
    <message>
        <source>Benzonitrile</source>
        <translation>Benzonitrilo</translation>
    </message>
    <message>
        <source>Methylbutane</source>
        <translation>Metilbutano</translation>
    </message>
    <message>
        <source>3,4-dimethyl-1-pentene</source>
        <translation>3,4-dimetilpent-1-eno</translation>
    </message>
    <message>
        <source>Acetic Acid</source>
        <translation>Ácido acético</translation>
    </message>
    <message>
        <source>Acetone</source>
        <translation>Acetona</translation>
    </message>
    <message>
        <source>Dimethyl Ether</source>
        <translation>Éter dimetílico</translation>
    </message>
    <message>
        <source>Aminopropanone</source>
        <translation>Aminopropanona</translation>
    </message>
    <message>
        <source>Cyclohexane</source>
        <translation>Ciclohexano</translation>
    </message>
    <message>
        <source>Cis-1,2-dibromocyclohexane</source>
        <translation>cis-1,2-dibromociclohexano</translation>
    </message>
    <message>
        <source>Cis-1,3-dibromocyclohexane</source>
        <translation>cis-1,3-dibromociclohexano</translation>
    </message>
    <message>
        <source>Trans-1,2-dibromocyclohexane</source>
        <translation>trans-1,2-dibromociclohexano</translation>
    </message>
    <message>
        <source>Trans-1,3-dibromocyclohexane</source>
        <translation>trans-1,3-dibromociclohexano</translation>
    </message>
    <message>
        <source>Isopropylidenecyclohexane</source>
        <translation>Isopropilidenciclohexano</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Ammonia</source>
        <translation>Amoníaco</translation>
    </message>
    <message>
        <source>Methane</source>
        <translation>Metano</translation>
    </message>
    <message>
        <source>Carbon Dioxide</source>
        <translation>Dióxido de carbono</translation>
    </message>
    <message>
        <source>Hydrogen Cyanide</source>
        <translation>Cianuro de hidrógeno</translation>
    </message>
    <message>
        <source>Acetylene</source>
        <translation>Etino</translation>
    </message>
    <message>
        <source>Ethylene</source>
        <translation>Eteno</translation>
    </message>
    <message>
        <source>Ethane</source>
        <translation>Etano</translation>
    </message>
    <message>
        <source>Propane</source>
        <translation>Propano</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>How large is the angle between the bonds?</source>
        <translation>¿Cuánto mide el ángulo entre los enlaces?</translation>
    </message>
    <message>
        <source>How many atoms are bonded to the atom?</source>
        <translation>¿Cuántos átomos están enlazados al átomo?</translation>
    </message>
    <message>
        <source>What is the hybridization of the atom?</source>
        <translation>¿Cuál es la hibridación del átomo?</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
</context>
</TS>
