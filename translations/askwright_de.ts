<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A single or multi-player game for up to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four players. Easy and simple to use </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interface with online-help and hints.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CREDITS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead Programmers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Programmers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU GPL v3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoriesDialog</name>
    <message>
        <source>Categories and Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your  5 categories and number of questions per category, then click the OK button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Questions per category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions per category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds 1 question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in your table %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must choose 5 categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are not enough questions for %1 questions per category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose fewer questions per category or other categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n questions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Arts &amp; Literature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Science</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sports</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A trivia game for one to four players sharing one screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play with the question tables in &lt;folder&gt; first; categories without a table there come from your question folder or the game&apos;s own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget which questions were asked in earlier games, and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole game &lt;factor&gt; times its size, from 1 to 4 (e.g. 2 or 1.5), for a projector or a large screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--questions: the folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--questions: %1 is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--questions: the folder %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;askwright --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zoom: &apos;%1&apos; is not a factor from 1 to 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the game in &lt;code&gt;: %1. Without it the game speaks the desktop&apos;s language, or English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--language: &apos;%1&apos; is not a language of the game; choose one of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Askwright has forgotten which questions it asked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Player %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameTypeDialog</name>
    <message>
        <source>Select a game type to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpService</name>
    <message>
        <source>Askwright Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 was not found beside the game.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Copyright © 2026 the Askwright authors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new game of Askwright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Askwright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the help contents screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show program information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays which categories were chosen for this game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start New Game | Start New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Contents | Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Askwright |  About Askwright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Askwright | Exit Askwright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish<byte value="xd"/>
to start a new game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish<byte value="xd"/>
to quit Askwright?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Intro.wav file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.wav file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct.wav file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong.wav file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish.wav file not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerNameDialog</name>
    <message>
        <source>Player Name Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your first name in the edit box and click OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionDraw</name>
    <message>
        <source>A question table holds %1 questions, %2 are needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionTable</name>
    <message>
        <source>The question table %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question table %1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has %1 fields, a question table needs at least %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no field named &quot;Question&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question table %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1 of %2 cannot be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no current record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1 has no field at position %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1 of record %2 is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuizBoard</name>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays picture related to current category </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Displays picture related to current category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays picture related to current category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays player(s) scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player&apos;s Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score of player 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score of player 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays current player in game </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Displays current player in game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays current player in game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays current categories available in this game </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Displays current categories available in this game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays current categories available in this game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Question Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays the current question of the selected category </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Displays the current question of the selected category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays the current question of the selected category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays the answer choices for the current question </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Displays the answer choices for the current question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays the answer choices for the current question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on this button once you&apos;ve selected your answer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Click on this button once you&apos;ve selected your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on this button once you&apos;ve selected your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays status during game play </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Displays status during game play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays status during game play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image Leaves.bmp is missing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating category questions list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions list completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating category list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image %1 is missing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your answer to this question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click continue button when ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Answer - the correct answer is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a category for next question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image success.bmp is missing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new game or exit Askwright</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuizGame</name>
    <message>
        <source>Question %1 of %2 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Please wait while databases are loaded and program is initialized</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>An error has occured while trying to initialize<byte value="xd"/>
databases. Application will now be aborted !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question table %1 cannot be used:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The game&apos;s own questions are played in its place.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Game Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays player(s) statistics at end of game | Displays player(s) statistics at end of game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableLocations</name>
    <message>
        <source>It holds 1 question; a game asks at least %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>It holds %n questions; a game asks at least %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
