<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A single or multi-player game for up to </source>
        <translation>Ein Spiel für einen oder mehrere, bis zu </translation>
    </message>
    <message>
        <source>four players. Easy and simple to use </source>
        <translation>vier Spieler. Einfach zu bedienende </translation>
    </message>
    <message>
        <source>interface with online-help and hints.</source>
        <translation>Oberfläche mit Online-Hilfe und Hinweisen.</translation>
    </message>
    <message>
        <source>CREDITS</source>
        <translation>MITWIRKENDE</translation>
    </message>
    <message>
        <source>Lead Programmers</source>
        <translation>Leitende Programmierer</translation>
    </message>
    <message>
        <source>Database Programmers</source>
        <translation>Datenbankprogrammierer</translation>
    </message>
    <message>
        <source>Testers</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL v3 or later.</source>
        <translation>Freie Software unter GNU GPL v3 oder neuer.</translation>
    </message>
</context>
<context>
    <name>CategoriesDialog</name>
    <message>
        <source>Categories and Questions</source>
        <translation>Kategorien und Fragen</translation>
    </message>
    <message>
        <source>Choose your  5 categories and number of questions per category, then click the OK button</source>
        <translation>5 Kategorien und die Zahl der Fragen je Kategorie wählen, dann auf OK klicken</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>  Questions per category</source>
        <translation>  Fragen je Kategorie</translation>
    </message>
    <message>
        <source>Questions per category</source>
        <translation>Fragen je Kategorie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 holds 1 question</source>
        <translation>%1 enthält 1 Frage</translation>
    </message>
    <message>
        <source>%1 in your table %2.</source>
        <translation>%1 in der eigenen Tabelle %2.</translation>
    </message>
    <message>
        <source>You must choose 5 categories</source>
        <translation>Bitte genau 5 Kategorien wählen</translation>
    </message>
    <message>
        <source>There are not enough questions for %1 questions per category:</source>
        <translation>Für %1 Fragen je Kategorie gibt es nicht genug Fragen:</translation>
    </message>
    <message>
        <source>Choose fewer questions per category or other categories.</source>
        <translation>Bitte weniger Fragen je Kategorie oder andere Kategorien wählen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n questions</source>
        <translation>
            <numerusform>%1 enthält %n Frage</numerusform>
            <numerusform>%1 enthält %n Fragen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Arts &amp; Literature</source>
        <translation>Kunst &amp; Literatur</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Geografie</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Wissenschaft</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A trivia game for one to four players sharing one screen.</source>
        <translation>Ein Quizspiel für ein bis vier Spieler an einem gemeinsamen Bildschirm.</translation>
    </message>
    <message>
        <source>Play with the question tables in &lt;folder&gt; first; categories without a table there come from your question folder or the game&apos;s own.</source>
        <translation>Zuerst mit den Fragentabellen in &lt;Ordner&gt; spielen; Kategorien ohne Tabelle dort kommen aus dem persönlichen Fragenordner oder aus den mitgelieferten Tabellen.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Forget which questions were asked in earlier games, and exit.</source>
        <translation>Vergessen, welche Fragen in früheren Spielen gestellt wurden, und beenden.</translation>
    </message>
    <message>
        <source>Show the whole game &lt;factor&gt; times its size, from 1 to 4 (e.g. 2 or 1.5), for a projector or a large screen.</source>
        <translation>Das ganze Spiel in &lt;Faktor&gt;-facher Größe zeigen, von 1 bis 4 (z. B. 2 oder 1.5), für einen Beamer oder großen Bildschirm.</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>--questions: the folder %1 does not exist.</source>
        <translation>--questions: Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>--questions: %1 is not a folder.</source>
        <translation>--questions: %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>--questions: the folder %1 cannot be read.</source>
        <translation>--questions: Der Ordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Try &apos;askwright --help&apos;.</source>
        <translation>Mehr dazu mit „askwright --help“.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--zoom: &apos;%1&apos; is not a factor from 1 to 4.</source>
        <translation>--zoom: „%1“ ist kein Faktor von 1 bis 4.</translation>
    </message>
    <message>
        <source>Show the game in &lt;code&gt;: %1. Without it the game speaks the desktop&apos;s language, or English.</source>
        <translation>Das Spiel in der Sprache &lt;Code&gt; zeigen: %1. Ohne diese Option spricht das Spiel die Sprache der Arbeitsumgebung oder Englisch.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>--language: &apos;%1&apos; is not a language of the game; choose one of %2.</source>
        <translation>--language: „%1“ ist keine Sprache des Spiels; möglich sind %2.</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>%1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Askwright has forgotten which questions it asked.</source>
        <translation>Askwright hat vergessen, welche Fragen bereits gestellt wurden.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>GameTypeDialog</name>
    <message>
        <source>Select a game type to play</source>
        <translation>Spielart wählen</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Single Player</source>
        <translation>Ein Spieler</translation>
    </message>
    <message>
        <source>Multiple Players</source>
        <translation>Mehrere Spieler</translation>
    </message>
    <message>
        <source>No. of players</source>
        <translation>Anzahl Spieler</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 Spieler</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 Spieler</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 Spieler</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
</context>
<context>
    <name>HelpService</name>
    <message>
        <source>Askwright Help</source>
        <translation>Askwright-Hilfe</translation>
    </message>
    <message>
        <source>The help file %1 was not found beside the game.</source>
        <translation>Die Hilfedatei %1 wurde im Ordner des Spiels nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Copyright © 2026 the Askwright authors</source>
        <translation>Copyright © 2026 die Askwright-Autoren</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Start a new game of Askwright</source>
        <translation>Ein neues Askwright-Spiel beginnen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit Askwright</source>
        <translation>Askwright beenden</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Display the help contents screen</source>
        <translation>Das Inhaltsverzeichnis der Hilfe anzeigen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Show program information</source>
        <translation>Informationen zum Programm anzeigen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Displays which categories were chosen for this game</source>
        <translation>Zeigt, welche Kategorien für dieses Spiel gewählt wurden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Start New Game | Start New Game</source>
        <translation>Neues Spiel beginnen | Neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Help Contents | Help Contents</source>
        <translation>Inhalt der Hilfe | Inhalt der Hilfe</translation>
    </message>
    <message>
        <source>About Askwright |  About Askwright</source>
        <translation>Über Askwright |  Über Askwright</translation>
    </message>
    <message>
        <source>Exit Askwright | Exit Askwright</source>
        <translation>Askwright beenden | Askwright beenden</translation>
    </message>
    <message>
        <source>Are you sure you wish<byte value="xd"/>
to start a new game?</source>
        <translation>Wirklich ein neues<byte value="xd"/>
Spiel beginnen?</translation>
    </message>
    <message>
        <source>Are you sure you wish<byte value="xd"/>
to quit Askwright?</source>
        <translation>Askwright wirklich<byte value="xd"/>
beenden?</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Intro.wav file not found</source>
        <translation>Datei Intro.wav nicht gefunden</translation>
    </message>
    <message>
        <source>About.wav file not found</source>
        <translation>Datei About.wav nicht gefunden</translation>
    </message>
    <message>
        <source>Correct.wav file not found</source>
        <translation>Datei Correct.wav nicht gefunden</translation>
    </message>
    <message>
        <source>Wrong.wav file not found</source>
        <translation>Datei Wrong.wav nicht gefunden</translation>
    </message>
    <message>
        <source>Finish.wav file not found</source>
        <translation>Datei Finish.wav nicht gefunden</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PlayerNameDialog</name>
    <message>
        <source>Player Name Entry</source>
        <translation>Spielernamen eingeben</translation>
    </message>
    <message>
        <source>Enter your first name in the edit box and click OK</source>
        <translation>Vornamen ins Feld eingeben und auf OK klicken</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>First name of %1</source>
        <translation>Vorname von %1</translation>
    </message>
</context>
<context>
    <name>QuestionDraw</name>
    <message>
        <source>A question table holds %1 questions, %2 are needed.</source>
        <translation>Eine Fragentabelle enthält %1 Fragen, benötigt werden %2.</translation>
    </message>
</context>
<context>
    <name>QuestionTable</name>
    <message>
        <source>The question table %1 was not found.</source>
        <translation>Die Fragentabelle %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The question table %1 cannot be opened: %2</source>
        <translation>Die Fragentabelle %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>the table is not open</source>
        <translation>die Tabelle ist nicht geöffnet</translation>
    </message>
    <message>
        <source>the file is damaged (%1)</source>
        <translation>die Datei ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>it has %1 fields, a question table needs at least %2</source>
        <translation>sie hat %1 Felder, eine Fragentabelle braucht mindestens %2</translation>
    </message>
    <message>
        <source>it has no field named &quot;Question&quot;</source>
        <translation>sie hat kein Feld namens „Question“</translation>
    </message>
    <message>
        <source>The question table %1 cannot be read: %2</source>
        <translation>Die Fragentabelle %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>record %1 of %2 cannot be found</source>
        <translation>Datensatz %1 von %2 ist nicht zu finden</translation>
    </message>
    <message>
        <source>there is no current record</source>
        <translation>es gibt keinen aktuellen Datensatz</translation>
    </message>
    <message>
        <source>record %1 has no field at position %2</source>
        <translation>Datensatz %1 hat kein Feld an Position %2</translation>
    </message>
    <message>
        <source>field %1 of record %2 is empty</source>
        <translation>Feld %1 von Datensatz %2 ist leer</translation>
    </message>
</context>
<context>
    <name>QuizBoard</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Displays picture related to current category </source>
        <translation>Zeigt ein Bild zur aktuellen Kategorie </translation>
    </message>
    <message>
        <source> Displays picture related to current category</source>
        <translation> Zeigt ein Bild zur aktuellen Kategorie</translation>
    </message>
    <message>
        <source>Displays picture related to current category</source>
        <translation>Zeigt ein Bild zur aktuellen Kategorie</translation>
    </message>
    <message>
        <source>Displays player(s) scores</source>
        <translation>Zeigt den Punktestand der Spieler</translation>
    </message>
    <message>
        <source>Player&apos;s Scores</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>Punkte von Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>Punkte von Spieler 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Spieler 3</translation>
    </message>
    <message>
        <source>Score of player 3</source>
        <translation>Punkte von Spieler 3</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Spieler 4</translation>
    </message>
    <message>
        <source>Score of player 4</source>
        <translation>Punkte von Spieler 4</translation>
    </message>
    <message>
        <source>Displays current player in game </source>
        <translation>Zeigt, wer gerade am Zug ist </translation>
    </message>
    <message>
        <source> Displays current player in game</source>
        <translation> Zeigt, wer gerade am Zug ist</translation>
    </message>
    <message>
        <source>Displays current player in game</source>
        <translation>Zeigt, wer gerade am Zug ist</translation>
    </message>
    <message>
        <source>Current Player</source>
        <translation>Am Zug</translation>
    </message>
    <message>
        <source>Current player</source>
        <translation>Spieler am Zug</translation>
    </message>
    <message>
        <source>Displays current categories available in this game </source>
        <translation>Zeigt die in diesem Spiel noch verfügbaren Kategorien </translation>
    </message>
    <message>
        <source> Displays current categories available in this game</source>
        <translation> Zeigt die in diesem Spiel noch verfügbaren Kategorien</translation>
    </message>
    <message>
        <source>Displays current categories available in this game</source>
        <translation>Zeigt die in diesem Spiel noch verfügbaren Kategorien</translation>
    </message>
    <message>
        <source>Choose Question Category</source>
        <translation>Kategorie wählen</translation>
    </message>
    <message>
        <source>Displays the current question of the selected category </source>
        <translation>Zeigt die aktuelle Frage der gewählten Kategorie </translation>
    </message>
    <message>
        <source> Displays the current question of the selected category</source>
        <translation> Zeigt die aktuelle Frage der gewählten Kategorie</translation>
    </message>
    <message>
        <source>Displays the current question of the selected category</source>
        <translation>Zeigt die aktuelle Frage der gewählten Kategorie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Displays the answer choices for the current question </source>
        <translation>Zeigt die Antwortmöglichkeiten zur aktuellen Frage </translation>
    </message>
    <message>
        <source> Displays the answer choices for the current question</source>
        <translation> Zeigt die Antwortmöglichkeiten zur aktuellen Frage</translation>
    </message>
    <message>
        <source>Displays the answer choices for the current question</source>
        <translation>Zeigt die Antwortmöglichkeiten zur aktuellen Frage</translation>
    </message>
    <message>
        <source>Answer Choice</source>
        <translation>Antwort wählen</translation>
    </message>
    <message>
        <source>Click on this button once you&apos;ve selected your answer </source>
        <translation>Nach der Wahl einer Antwort hier klicken </translation>
    </message>
    <message>
        <source> Click on this button once you&apos;ve selected your answer</source>
        <translation> Nach der Wahl einer Antwort hier klicken</translation>
    </message>
    <message>
        <source>Click on this button once you&apos;ve selected your answer</source>
        <translation>Nach der Wahl einer Antwort hier klicken</translation>
    </message>
    <message>
        <source>Continue....</source>
        <translation>Weiter....</translation>
    </message>
    <message>
        <source>Displays status during game play </source>
        <translation>Zeigt Hinweise zum Spielverlauf </translation>
    </message>
    <message>
        <source> Displays status during game play</source>
        <translation> Zeigt Hinweise zum Spielverlauf</translation>
    </message>
    <message>
        <source>Displays status during game play</source>
        <translation>Zeigt Hinweise zum Spielverlauf</translation>
    </message>
    <message>
        <source>Game Status</source>
        <translation>Spielstatus</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Spielstatus</translation>
    </message>
    <message>
        <source>The image Leaves.bmp is missing !</source>
        <translation>Das Bild Leaves.bmp fehlt!</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Generating category questions list...</source>
        <translation>Fragenliste der Kategorien wird erstellt...</translation>
    </message>
    <message>
        <source>Questions list completed</source>
        <translation>Fragenliste erstellt</translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation>Eine Kategorie wählen</translation>
    </message>
    <message>
        <source>Creating category list...</source>
        <translation>Kategorienliste wird erstellt...</translation>
    </message>
    <message>
        <source>The image %1 is missing !</source>
        <translation>Das Bild %1 fehlt!</translation>
    </message>
    <message>
        <source>Answer %1: %2</source>
        <translation>Antwort %1: %2</translation>
    </message>
    <message>
        <source>Choose your answer to this question</source>
        <translation>Eine Antwort auf diese Frage wählen</translation>
    </message>
    <message>
        <source>Click continue button when ready</source>
        <translation>Zum Fortfahren auf „Weiter“ klicken</translation>
    </message>
    <message>
        <source>Wrong Answer - the correct answer is:</source>
        <translation>Falsche Antwort – richtig ist:</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>Choose a category for next question</source>
        <translation>Kategorie für die nächste Frage wählen</translation>
    </message>
    <message>
        <source>The image success.bmp is missing !</source>
        <translation>Das Bild success.bmp fehlt!</translation>
    </message>
    <message>
        <source>Start a new game or exit Askwright</source>
        <translation>Neues Spiel beginnen oder Askwright beenden</translation>
    </message>
</context>
<context>
    <name>QuizGame</name>
    <message>
        <source>Question %1 of %2 is missing.</source>
        <translation>Frage %1 aus %2 fehlt.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Please wait while databases are loaded and program is initialized</source>
        <translation>Bitte warten, Datenbanken und Programm werden geladen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>An error has occured while trying to initialize<byte value="xd"/>
databases. Application will now be aborted !</source>
        <translation>Beim Initialisieren der Datenbanken ist ein<byte value="xd"/>
Fehler aufgetreten. Das Programm wird beendet!</translation>
    </message>
    <message>
        <source>The question table %1 cannot be used:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The game&apos;s own questions are played in its place.</source>
        <translation>Die Fragentabelle %1 kann nicht verwendet werden:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Stattdessen werden die mitgelieferten Fragen gespielt.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Game Statistics</source>
        <translation>Spielstatistik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>% Correct</source>
        <translation>% richtig</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>Displays player(s) statistics at end of game | Displays player(s) statistics at end of game</source>
        <translation>Zeigt am Spielende die Statistik der Spieler | Zeigt am Spielende die Statistik der Spieler</translation>
    </message>
</context>
<context>
    <name>TableLocations</name>
    <message>
        <source>It holds 1 question; a game asks at least %1.</source>
        <translation>Sie enthält 1 Frage; ein Spiel stellt mindestens %1.</translation>
    </message>
    <message numerus="yes">
        <source>It holds %n questions; a game asks at least %1.</source>
        <translation>
            <numerusform>Sie enthält %n Frage; ein Spiel stellt mindestens %1.</numerusform>
            <numerusform>Sie enthält %n Fragen; ein Spiel stellt mindestens %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
