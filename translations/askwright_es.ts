<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A single or multi-player game for up to </source>
        <translation>Un juego para un jugador o hasta </translation>
    </message>
    <message>
        <source>four players. Easy and simple to use </source>
        <translation>cuatro jugadores. Interfaz fácil y </translation>
    </message>
    <message>
        <source>interface with online-help and hints.</source>
        <translation>sencilla, con ayuda en línea y consejos.</translation>
    </message>
    <message>
        <source>CREDITS</source>
        <translation>CRÉDITOS</translation>
    </message>
    <message>
        <source>Lead Programmers</source>
        <translation>Programadores principales</translation>
    </message>
    <message>
        <source>Database Programmers</source>
        <translation>Programadores de base de datos</translation>
    </message>
    <message>
        <source>Testers</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL v3 or later.</source>
        <translation>Software libre bajo la GNU GPL v3 o posterior.</translation>
    </message>
</context>
<context>
    <name>CategoriesDialog</name>
    <message>
        <source>Categories and Questions</source>
        <translation>Categorías y preguntas</translation>
    </message>
    <message>
        <source>Choose your  5 categories and number of questions per category, then click the OK button</source>
        <translation>Elige 5 categorías y el número de preguntas por categoría, y luego pulsa Aceptar</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>  Questions per category</source>
        <translation> Preguntas por categoría</translation>
    </message>
    <message>
        <source>Questions per category</source>
        <translation>Preguntas por categoría</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 holds 1 question</source>
        <translation>%1 tiene 1 pregunta</translation>
    </message>
    <message>
        <source>%1 in your table %2.</source>
        <translation>%1 en tu tabla %2.</translation>
    </message>
    <message>
        <source>You must choose 5 categories</source>
        <translation>Debes elegir 5 categorías</translation>
    </message>
    <message>
        <source>There are not enough questions for %1 questions per category:</source>
        <translation>No hay suficientes preguntas para %1 preguntas por categoría:</translation>
    </message>
    <message>
        <source>Choose fewer questions per category or other categories.</source>
        <translation>Elige menos preguntas por categoría u otras categorías.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n questions</source>
        <translation>
            <numerusform>%1 tiene %n pregunta</numerusform>
            <numerusform>%1 tiene %n preguntas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Arts &amp; Literature</source>
        <translation>Arte y literatura</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entretenimiento</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Geografía</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Ciencia</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Deportes</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A trivia game for one to four players sharing one screen.</source>
        <translation>Un juego de preguntas para entre uno y cuatro jugadores en una misma pantalla.</translation>
    </message>
    <message>
        <source>Play with the question tables in &lt;folder&gt; first; categories without a table there come from your question folder or the game&apos;s own.</source>
        <translation>Jugar primero con las tablas de preguntas de &lt;carpeta&gt;; las categorías sin tabla allí salen de tu carpeta de preguntas o de las tablas incluidas en el juego.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Forget which questions were asked in earlier games, and exit.</source>
        <translation>Olvidar qué preguntas se hicieron en partidas anteriores y salir.</translation>
    </message>
    <message>
        <source>Show the whole game &lt;factor&gt; times its size, from 1 to 4 (e.g. 2 or 1.5), for a projector or a large screen.</source>
        <translation>Mostrar todo el juego a &lt;factor&gt; veces su tamaño, de 1 a 4 (p. ej., 2 o 1.5), para un proyector o una pantalla grande.</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>factor</translation>
    </message>
    <message>
        <source>--questions: the folder %1 does not exist.</source>
        <translation>--questions: la carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>--questions: %1 is not a folder.</source>
        <translation>--questions: %1 no es una carpeta.</translation>
    </message>
    <message>
        <source>--questions: the folder %1 cannot be read.</source>
        <translation>--questions: no se puede leer la carpeta %1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Try &apos;askwright --help&apos;.</source>
        <translation>Prueba «askwright --help».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--zoom: &apos;%1&apos; is not a factor from 1 to 4.</source>
        <translation>--zoom: «%1» no es un factor de 1 a 4.</translation>
    </message>
    <message>
        <source>Show the game in &lt;code&gt;: %1. Without it the game speaks the desktop&apos;s language, or English.</source>
        <translation>Mostrar el juego en el idioma &lt;código&gt;: %1. Sin esta opción, el juego usa el idioma del escritorio o el inglés.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>--language: &apos;%1&apos; is not a language of the game; choose one of %2.</source>
        <translation>--language: «%1» no es un idioma del juego; elige uno de estos: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>No se puede eliminar %1.</translation>
    </message>
    <message>
        <source>Askwright has forgotten which questions it asked.</source>
        <translation>Askwright ha olvidado qué preguntas hizo.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>GameTypeDialog</name>
    <message>
        <source>Select a game type to play</source>
        <translation>Elige el tipo de partida</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Tipo de partida</translation>
    </message>
    <message>
        <source>Single Player</source>
        <translation>Un jugador</translation>
    </message>
    <message>
        <source>Multiple Players</source>
        <translation>Varios jugadores</translation>
    </message>
    <message>
        <source>No. of players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 jugadores</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 jugadores</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
</context>
<context>
    <name>HelpService</name>
    <message>
        <source>Askwright Help</source>
        <translation>Ayuda de Askwright</translation>
    </message>
    <message>
        <source>The help file %1 was not found beside the game.</source>
        <translation>No se encontró el archivo de ayuda %1 en la carpeta del juego.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Copyright © 2026 the Askwright authors</source>
        <translation>Copyright © 2026 los autores de Askwright</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Start a new game of Askwright</source>
        <translation>Empezar una nueva partida de Askwright</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>S&amp;onido</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit Askwright</source>
        <translation>Salir de Askwright</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Display the help contents screen</source>
        <translation>Mostrar el contenido de la ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Show program information</source>
        <translation>Mostrar información sobre el programa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Displays which categories were chosen for this game</source>
        <translation>Muestra qué categorías se eligieron para esta partida</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Start New Game | Start New Game</source>
        <translation>Empezar nueva partida | Empezar nueva partida</translation>
    </message>
    <message>
        <source>Help Contents | Help Contents</source>
        <translation>Contenido de la ayuda | Contenido de la ayuda</translation>
    </message>
    <message>
        <source>About Askwright |  About Askwright</source>
        <translation>Acerca de Askwright |  Acerca de Askwright</translation>
    </message>
    <message>
        <source>Exit Askwright | Exit Askwright</source>
        <translation>Salir de Askwright | Salir de Askwright</translation>
    </message>
    <message>
        <source>Are you sure you wish<byte value="xd"/>
to start a new game?</source>
        <translation>¿Seguro que quieres<byte value="xd"/>
empezar una nueva partida?</translation>
    </message>
    <message>
        <source>Are you sure you wish<byte value="xd"/>
to quit Askwright?</source>
        <translation>¿Seguro que quieres<byte value="xd"/>
salir de Askwright?</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Intro.wav file not found</source>
        <translation>No se encontró el archivo Intro.wav</translation>
    </message>
    <message>
        <source>About.wav file not found</source>
        <translation>No se encontró el archivo About.wav</translation>
    </message>
    <message>
        <source>Correct.wav file not found</source>
        <translation>No se encontró el archivo Correct.wav</translation>
    </message>
    <message>
        <source>Wrong.wav file not found</source>
        <translation>No se encontró el archivo Wrong.wav</translation>
    </message>
    <message>
        <source>Finish.wav file not found</source>
        <translation>No se encontró el archivo Finish.wav</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PlayerNameDialog</name>
    <message>
        <source>Player Name Entry</source>
        <translation>Nombres de los jugadores</translation>
    </message>
    <message>
        <source>Enter your first name in the edit box and click OK</source>
        <translation>Escribe tu nombre en el cuadro y pulsa Aceptar</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>First name of %1</source>
        <translation>Nombre de %1</translation>
    </message>
</context>
<context>
    <name>QuestionDraw</name>
    <message>
        <source>A question table holds %1 questions, %2 are needed.</source>
        <translation>Una tabla de preguntas tiene %1 preguntas y se necesitan %2.</translation>
    </message>
</context>
<context>
    <name>QuestionTable</name>
    <message>
        <source>The question table %1 was not found.</source>
        <translation>No se encontró la tabla de preguntas %1.</translation>
    </message>
    <message>
        <source>The question table %1 cannot be opened: %2</source>
        <translation>No se puede abrir la tabla de preguntas %1: %2</translation>
    </message>
    <message>
        <source>the table is not open</source>
        <translation>la tabla no está abierta</translation>
    </message>
    <message>
        <source>the file is damaged (%1)</source>
        <translation>el archivo está dañado (%1)</translation>
    </message>
    <message>
        <source>it has %1 fields, a question table needs at least %2</source>
        <translation>tiene %1 campos y una tabla de preguntas necesita al menos %2</translation>
    </message>
    <message>
        <source>it has no field named &quot;Question&quot;</source>
        <translation>no tiene ningún campo llamado «Question»</translation>
    </message>
    <message>
        <source>The question table %1 cannot be read: %2</source>
        <translation>No se puede leer la tabla de preguntas %1: %2</translation>
    </message>
    <message>
        <source>record %1 of %2 cannot be found</source>
        <translation>no se encuentra el registro %1 de %2</translation>
    </message>
    <message>
        <source>there is no current record</source>
        <translation>no hay ningún registro actual</translation>
    </message>
    <message>
        <source>record %1 has no field at position %2</source>
        <translation>el registro %1 no tiene ningún campo en la posición %2</translation>
    </message>
    <message>
        <source>field %1 of record %2 is empty</source>
        <translation>el campo %1 del registro %2 está vacío</translation>
    </message>
</context>
<context>
    <name>QuizBoard</name>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Displays picture related to current category </source>
        <translation>Muestra una imagen de la categoría actual </translation>
    </message>
    <message>
        <source> Displays picture related to current category</source>
        <translation> Muestra una imagen de la categoría actual</translation>
    </message>
    <message>
        <source>Displays picture related to current category</source>
        <translation>Muestra una imagen de la categoría actual</translation>
    </message>
    <message>
        <source>Displays player(s) scores</source>
        <translation>Muestra la puntuación de los jugadores</translation>
    </message>
    <message>
        <source>Player&apos;s Scores</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>Puntuación del jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>Puntuación del jugador 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Jugador 3</translation>
    </message>
    <message>
        <source>Score of player 3</source>
        <translation>Puntuación del jugador 3</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Jugador 4</translation>
    </message>
    <message>
        <source>Score of player 4</source>
        <translation>Puntuación del jugador 4</translation>
    </message>
    <message>
        <source>Displays current player in game </source>
        <translation>Muestra a qué jugador le toca </translation>
    </message>
    <message>
        <source> Displays current player in game</source>
        <translation> Muestra a qué jugador le toca</translation>
    </message>
    <message>
        <source>Displays current player in game</source>
        <translation>Muestra a qué jugador le toca</translation>
    </message>
    <message>
        <source>Current Player</source>
        <translation>Turno de</translation>
    </message>
    <message>
        <source>Current player</source>
        <translation>Jugador actual</translation>
    </message>
    <message>
        <source>Displays current categories available in this game </source>
        <translation>Muestra las categorías que quedan en esta partida </translation>
    </message>
    <message>
        <source> Displays current categories available in this game</source>
        <translation> Muestra las categorías que quedan en esta partida</translation>
    </message>
    <message>
        <source>Displays current categories available in this game</source>
        <translation>Muestra las categorías que quedan en esta partida</translation>
    </message>
    <message>
        <source>Choose Question Category</source>
        <translation>Elige una categoría</translation>
    </message>
    <message>
        <source>Displays the current question of the selected category </source>
        <translation>Muestra la pregunta actual de la categoría elegida </translation>
    </message>
    <message>
        <source> Displays the current question of the selected category</source>
        <translation> Muestra la pregunta actual de la categoría elegida</translation>
    </message>
    <message>
        <source>Displays the current question of the selected category</source>
        <translation>Muestra la pregunta actual de la categoría elegida</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Displays the answer choices for the current question </source>
        <translation>Muestra las posibles respuestas a la pregunta actual </translation>
    </message>
    <message>
        <source> Displays the answer choices for the current question</source>
        <translation> Muestra las posibles respuestas a la pregunta actual</translation>
    </message>
    <message>
        <source>Displays the answer choices for the current question</source>
        <translation>Muestra las posibles respuestas a la pregunta actual</translation>
    </message>
    <message>
        <source>Answer Choice</source>
        <translation>Elige una respuesta</translation>
    </message>
    <message>
        <source>Click on this button once you&apos;ve selected your answer </source>
        <translation>Pulsa este botón cuando hayas elegido tu respuesta </translation>
    </message>
    <message>
        <source> Click on this button once you&apos;ve selected your answer</source>
        <translation> Pulsa este botón cuando hayas elegido tu respuesta</translation>
    </message>
    <message>
        <source>Click on this button once you&apos;ve selected your answer</source>
        <translation>Pulsa este botón cuando hayas elegido tu respuesta</translation>
    </message>
    <message>
        <source>Continue....</source>
        <translation>Continuar....</translation>
    </message>
    <message>
        <source>Displays status during game play </source>
        <translation>Muestra el estado de la partida </translation>
    </message>
    <message>
        <source> Displays status during game play</source>
        <translation> Muestra el estado de la partida</translation>
    </message>
    <message>
        <source>Displays status during game play</source>
        <translation>Muestra el estado de la partida</translation>
    </message>
    <message>
        <source>Game Status</source>
        <translation>Estado de la partida</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Estado de la partida</translation>
    </message>
    <message>
        <source>The image Leaves.bmp is missing !</source>
        <translation>¡Falta la imagen Leaves.bmp!</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Generating category questions list...</source>
        <translation>Generando la lista de preguntas...</translation>
    </message>
    <message>
        <source>Questions list completed</source>
        <translation>Lista de preguntas completada</translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation>Elige una categoría</translation>
    </message>
    <message>
        <source>Creating category list...</source>
        <translation>Creando la lista de categorías...</translation>
    </message>
    <message>
        <source>The image %1 is missing !</source>
        <translation>¡Falta la imagen %1!</translation>
    </message>
    <message>
        <source>Answer %1: %2</source>
        <translation>Respuesta %1: %2</translation>
    </message>
    <message>
        <source>Choose your answer to this question</source>
        <translation>Elige tu respuesta a esta pregunta</translation>
    </message>
    <message>
        <source>Click continue button when ready</source>
        <translation>Pulsa Continuar cuando quieras</translation>
    </message>
    <message>
        <source>Wrong Answer - the correct answer is:</source>
        <translation>Respuesta incorrecta. La respuesta correcta es:</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>Choose a category for next question</source>
        <translation>Elige una categoría para la siguiente pregunta</translation>
    </message>
    <message>
        <source>The image success.bmp is missing !</source>
        <translation>¡Falta la imagen success.bmp!</translation>
    </message>
    <message>
        <source>Start a new game or exit Askwright</source>
        <translation>Empieza una nueva partida o sal de Askwright</translation>
    </message>
</context>
<context>
    <name>QuizGame</name>
    <message>
        <source>Question %1 of %2 is missing.</source>
        <translation>Falta la pregunta %1 de %2.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Please wait while databases are loaded and program is initialized</source>
        <translation>Espera mientras se cargan las bases de datos y el programa</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>An error has occured while trying to initialize<byte value="xd"/>
databases. Application will now be aborted !</source>
        <translation>Se ha producido un error al inicializar las<byte value="xd"/>
bases de datos. ¡La aplicación se cerrará ahora!</translation>
    </message>
    <message>
        <source>The question table %1 cannot be used:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The game&apos;s own questions are played in its place.</source>
        <translation>No se puede usar la tabla de preguntas %1:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
En su lugar se juega con las preguntas incluidas en el juego.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Game Statistics</source>
        <translation>Estadísticas de la partida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>% Correct</source>
        <translation>% aciertos</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pts.</translation>
    </message>
    <message>
        <source>Displays player(s) statistics at end of game | Displays player(s) statistics at end of game</source>
        <translation>Muestra las estadísticas de los jugadores al final de la partida | Muestra las estadísticas de los jugadores al final de la partida</translation>
    </message>
</context>
<context>
    <name>TableLocations</name>
    <message>
        <source>It holds 1 question; a game asks at least %1.</source>
        <translation>Tiene 1 pregunta; una partida necesita al menos %1.</translation>
    </message>
    <message numerus="yes">
        <source>It holds %n questions; a game asks at least %1.</source>
        <translation>
            <numerusform>Tiene %n pregunta; una partida necesita al menos %1.</numerusform>
            <numerusform>Tiene %n preguntas; una partida necesita al menos %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
