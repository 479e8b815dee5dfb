<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A single or multi-player game for up to </source>
        <translation>Un jeu pour un joueur ou jusqu&apos;à </translation>
    </message>
    <message>
        <source>four players. Easy and simple to use </source>
        <translation>quatre joueurs. Interface simple et </translation>
    </message>
    <message>
        <source>interface with online-help and hints.</source>
        <translation>facile, avec aide en ligne et infobulles.</translation>
    </message>
    <message>
        <source>CREDITS</source>
        <translation>CRÉDITS</translation>
    </message>
    <message>
        <source>Lead Programmers</source>
        <translation>Programmeurs principaux</translation>
    </message>
    <message>
        <source>Database Programmers</source>
        <translation>Programmeurs base de données</translation>
    </message>
    <message>
        <source>Testers</source>
        <translation>Testeurs</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL v3 or later.</source>
        <translation>Logiciel libre sous GNU GPL v3 ou ultérieure.</translation>
    </message>
</context>
<context>
    <name>CategoriesDialog</name>
    <message>
        <source>Categories and Questions</source>
        <translation>Catégories et questions</translation>
    </message>
    <message>
        <source>Choose your  5 categories and number of questions per category, then click the OK button</source>
        <translation>Choisissez 5 catégories et le nombre de questions par catégorie, puis cliquez sur OK</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>  Questions per category</source>
        <translation>  Questions par catégorie</translation>
    </message>
    <message>
        <source>Questions per category</source>
        <translation>Questions par catégorie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 holds 1 question</source>
        <translation>%1 contient 1 question</translation>
    </message>
    <message>
        <source>%1 in your table %2.</source>
        <translation>%1 dans votre table %2.</translation>
    </message>
    <message>
        <source>You must choose 5 categories</source>
        <translation>Vous devez choisir 5 catégories</translation>
    </message>
    <message>
        <source>There are not enough questions for %1 questions per category:</source>
        <translation>Il n&apos;y a pas assez de questions pour %1 questions par catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Choose fewer questions per category or other categories.</source>
        <translation>Choisissez moins de questions par catégorie ou d&apos;autres catégories.</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n questions</source>
        <translation>
            <numerusform>%1 contient %n question</numerusform>
            <numerusform>%1 contient %n questions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Arts &amp; Literature</source>
        <translation>Arts et littérature</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Divertissement</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Géographie</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Sciences</translation>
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
        <translation>Un jeu de questions pour un à quatre joueurs sur un même écran.</translation>
    </message>
    <message>
        <source>Play with the question tables in &lt;folder&gt; first; categories without a table there come from your question folder or the game&apos;s own.</source>
        <translation>Jouer d&apos;abord avec les tables de questions de &lt;dossier&gt;&#xa0;; les catégories sans table dans ce dossier viennent de votre dossier de questions ou des tables fournies avec le jeu.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Forget which questions were asked in earlier games, and exit.</source>
        <translation>Oublier les questions posées lors des parties précédentes, puis quitter.</translation>
    </message>
    <message>
        <source>Show the whole game &lt;factor&gt; times its size, from 1 to 4 (e.g. 2 or 1.5), for a projector or a large screen.</source>
        <translation>Afficher tout le jeu à &lt;facteur&gt; fois sa taille, de 1 à 4 (par ex. 2 ou 1.5), pour un projecteur ou un grand écran.</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>facteur</translation>
    </message>
    <message>
        <source>--questions: the folder %1 does not exist.</source>
        <translation>--questions&#xa0;: le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>--questions: %1 is not a folder.</source>
        <translation>--questions&#xa0;: %1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>--questions: the folder %1 cannot be read.</source>
        <translation>--questions&#xa0;: impossible de lire le dossier %1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Try &apos;askwright --help&apos;.</source>
        <translation>Essayez «&#xa0;askwright --help&#xa0;».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--zoom: &apos;%1&apos; is not a factor from 1 to 4.</source>
        <translation>--zoom&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un facteur de 1 à 4.</translation>
    </message>
    <message>
        <source>Show the game in &lt;code&gt;: %1. Without it the game speaks the desktop&apos;s language, or English.</source>
        <translation>Afficher le jeu dans la langue &lt;code&gt;&#xa0;: %1. Sans cette option, le jeu parle la langue du bureau, ou l&apos;anglais.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>--language: &apos;%1&apos; is not a language of the game; choose one of %2.</source>
        <translation>--language&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une langue du jeu&#xa0;; choisissez parmi %2.</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>Impossible de supprimer %1.</translation>
    </message>
    <message>
        <source>Askwright has forgotten which questions it asked.</source>
        <translation>Askwright a oublié les questions déjà posées.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>GameTypeDialog</name>
    <message>
        <source>Select a game type to play</source>
        <translation>Choisir le type de partie</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Type de partie</translation>
    </message>
    <message>
        <source>Single Player</source>
        <translation>Un joueur</translation>
    </message>
    <message>
        <source>Multiple Players</source>
        <translation>Multijoueur</translation>
    </message>
    <message>
        <source>No. of players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 joueurs</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 joueurs</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
</context>
<context>
    <name>HelpService</name>
    <message>
        <source>Askwright Help</source>
        <translation>Aide d&apos;Askwright</translation>
    </message>
    <message>
        <source>The help file %1 was not found beside the game.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable dans le dossier du jeu.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Copyright © 2026 the Askwright authors</source>
        <translation>Copyright © 2026 les auteurs d&apos;Askwright</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Start a new game of Askwright</source>
        <translation>Commencer une nouvelle partie d&apos;Askwright</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit Askwright</source>
        <translation>Quitter Askwright</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Display the help contents screen</source>
        <translation>Afficher le sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Show program information</source>
        <translation>Afficher les informations sur le programme</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Displays which categories were chosen for this game</source>
        <translation>Affiche les catégories choisies pour cette partie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Start New Game | Start New Game</source>
        <translation>Nouvelle partie | Nouvelle partie</translation>
    </message>
    <message>
        <source>Help Contents | Help Contents</source>
        <translation>Sommaire de l&apos;aide | Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>About Askwright |  About Askwright</source>
        <translation>À propos d&apos;Askwright |  À propos d&apos;Askwright</translation>
    </message>
    <message>
        <source>Exit Askwright | Exit Askwright</source>
        <translation>Quitter Askwright | Quitter Askwright</translation>
    </message>
    <message>
        <source>Are you sure you wish<byte value="xd"/>
to start a new game?</source>
        <translation>Voulez-vous vraiment<byte value="xd"/>
commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you wish<byte value="xd"/>
to quit Askwright?</source>
        <translation>Voulez-vous vraiment<byte value="xd"/>
quitter Askwright&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Intro.wav file not found</source>
        <translation>Fichier Intro.wav introuvable</translation>
    </message>
    <message>
        <source>About.wav file not found</source>
        <translation>Fichier About.wav introuvable</translation>
    </message>
    <message>
        <source>Correct.wav file not found</source>
        <translation>Fichier Correct.wav introuvable</translation>
    </message>
    <message>
        <source>Wrong.wav file not found</source>
        <translation>Fichier Wrong.wav introuvable</translation>
    </message>
    <message>
        <source>Finish.wav file not found</source>
        <translation>Fichier Finish.wav introuvable</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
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
        <translation>Nom des joueurs</translation>
    </message>
    <message>
        <source>Enter your first name in the edit box and click OK</source>
        <translation>Tapez votre prénom dans le champ et cliquez sur OK</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>First name of %1</source>
        <translation>Prénom de %1</translation>
    </message>
</context>
<context>
    <name>QuestionDraw</name>
    <message>
        <source>A question table holds %1 questions, %2 are needed.</source>
        <translation>Une table de questions contient %1 questions, il en faut %2.</translation>
    </message>
</context>
<context>
    <name>QuestionTable</name>
    <message>
        <source>The question table %1 was not found.</source>
        <translation>La table de questions %1 est introuvable.</translation>
    </message>
    <message>
        <source>The question table %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir la table de questions %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the table is not open</source>
        <translation>la table n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>the file is damaged (%1)</source>
        <translation>le fichier est endommagé (%1)</translation>
    </message>
    <message>
        <source>it has %1 fields, a question table needs at least %2</source>
        <translation>elle a %1 champs, une table de questions en demande au moins %2</translation>
    </message>
    <message>
        <source>it has no field named &quot;Question&quot;</source>
        <translation>elle n&apos;a pas de champ nommé «&#xa0;Question&#xa0;»</translation>
    </message>
    <message>
        <source>The question table %1 cannot be read: %2</source>
        <translation>Impossible de lire la table de questions %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>record %1 of %2 cannot be found</source>
        <translation>l&apos;enregistrement %1 sur %2 est introuvable</translation>
    </message>
    <message>
        <source>there is no current record</source>
        <translation>il n&apos;y a pas d&apos;enregistrement courant</translation>
    </message>
    <message>
        <source>record %1 has no field at position %2</source>
        <translation>l&apos;enregistrement %1 n&apos;a pas de champ en position %2</translation>
    </message>
    <message>
        <source>field %1 of record %2 is empty</source>
        <translation>le champ %1 de l&apos;enregistrement %2 est vide</translation>
    </message>
</context>
<context>
    <name>QuizBoard</name>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Displays picture related to current category </source>
        <translation>Affiche une image de la catégorie en cours </translation>
    </message>
    <message>
        <source> Displays picture related to current category</source>
        <translation> Affiche une image de la catégorie en cours</translation>
    </message>
    <message>
        <source>Displays picture related to current category</source>
        <translation>Affiche une image de la catégorie en cours</translation>
    </message>
    <message>
        <source>Displays player(s) scores</source>
        <translation>Affiche le score des joueurs</translation>
    </message>
    <message>
        <source>Player&apos;s Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Score of player 1</source>
        <translation>Score du joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Score of player 2</source>
        <translation>Score du joueur 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Joueur 3</translation>
    </message>
    <message>
        <source>Score of player 3</source>
        <translation>Score du joueur 3</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Joueur 4</translation>
    </message>
    <message>
        <source>Score of player 4</source>
        <translation>Score du joueur 4</translation>
    </message>
    <message>
        <source>Displays current player in game </source>
        <translation>Affiche le joueur dont c&apos;est le tour </translation>
    </message>
    <message>
        <source> Displays current player in game</source>
        <translation> Affiche le joueur dont c&apos;est le tour</translation>
    </message>
    <message>
        <source>Displays current player in game</source>
        <translation>Affiche le joueur dont c&apos;est le tour</translation>
    </message>
    <message>
        <source>Current Player</source>
        <translation>Joueur actuel</translation>
    </message>
    <message>
        <source>Current player</source>
        <translation>Joueur actuel</translation>
    </message>
    <message>
        <source>Displays current categories available in this game </source>
        <translation>Affiche les catégories encore disponibles dans cette partie </translation>
    </message>
    <message>
        <source> Displays current categories available in this game</source>
        <translation> Affiche les catégories encore disponibles dans cette partie</translation>
    </message>
    <message>
        <source>Displays current categories available in this game</source>
        <translation>Affiche les catégories encore disponibles dans cette partie</translation>
    </message>
    <message>
        <source>Choose Question Category</source>
        <translation>Choisir une catégorie</translation>
    </message>
    <message>
        <source>Displays the current question of the selected category </source>
        <translation>Affiche la question en cours de la catégorie choisie </translation>
    </message>
    <message>
        <source> Displays the current question of the selected category</source>
        <translation> Affiche la question en cours de la catégorie choisie</translation>
    </message>
    <message>
        <source>Displays the current question of the selected category</source>
        <translation>Affiche la question en cours de la catégorie choisie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Displays the answer choices for the current question </source>
        <translation>Affiche les réponses proposées pour la question en cours </translation>
    </message>
    <message>
        <source> Displays the answer choices for the current question</source>
        <translation> Affiche les réponses proposées pour la question en cours</translation>
    </message>
    <message>
        <source>Displays the answer choices for the current question</source>
        <translation>Affiche les réponses proposées pour la question en cours</translation>
    </message>
    <message>
        <source>Answer Choice</source>
        <translation>Choisir une réponse</translation>
    </message>
    <message>
        <source>Click on this button once you&apos;ve selected your answer </source>
        <translation>Cliquez sur ce bouton après avoir choisi votre réponse </translation>
    </message>
    <message>
        <source> Click on this button once you&apos;ve selected your answer</source>
        <translation> Cliquez sur ce bouton après avoir choisi votre réponse</translation>
    </message>
    <message>
        <source>Click on this button once you&apos;ve selected your answer</source>
        <translation>Cliquez sur ce bouton après avoir choisi votre réponse</translation>
    </message>
    <message>
        <source>Continue....</source>
        <translation>Continuer....</translation>
    </message>
    <message>
        <source>Displays status during game play </source>
        <translation>Affiche l&apos;état de la partie en cours </translation>
    </message>
    <message>
        <source> Displays status during game play</source>
        <translation> Affiche l&apos;état de la partie en cours</translation>
    </message>
    <message>
        <source>Displays status during game play</source>
        <translation>Affiche l&apos;état de la partie en cours</translation>
    </message>
    <message>
        <source>Game Status</source>
        <translation>État de la partie</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>État de la partie</translation>
    </message>
    <message>
        <source>The image Leaves.bmp is missing !</source>
        <translation>L&apos;image Leaves.bmp est manquante&#xa0;!</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Generating category questions list...</source>
        <translation>Création de la liste des questions...</translation>
    </message>
    <message>
        <source>Questions list completed</source>
        <translation>Liste des questions terminée</translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation>Choisissez une catégorie</translation>
    </message>
    <message>
        <source>Creating category list...</source>
        <translation>Création de la liste des catégories...</translation>
    </message>
    <message>
        <source>The image %1 is missing !</source>
        <translation>L&apos;image %1 est manquante&#xa0;!</translation>
    </message>
    <message>
        <source>Answer %1: %2</source>
        <translation>Réponse %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Choose your answer to this question</source>
        <translation>Choisissez votre réponse à cette question</translation>
    </message>
    <message>
        <source>Click continue button when ready</source>
        <translation>Cliquez sur Continuer pour valider</translation>
    </message>
    <message>
        <source>Wrong Answer - the correct answer is:</source>
        <translation>Mauvaise réponse – la bonne réponse est&#xa0;:</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>Choose a category for next question</source>
        <translation>Choisissez une catégorie pour la question suivante</translation>
    </message>
    <message>
        <source>The image success.bmp is missing !</source>
        <translation>L&apos;image success.bmp est manquante&#xa0;!</translation>
    </message>
    <message>
        <source>Start a new game or exit Askwright</source>
        <translation>Lancez une nouvelle partie ou quittez Askwright</translation>
    </message>
</context>
<context>
    <name>QuizGame</name>
    <message>
        <source>Question %1 of %2 is missing.</source>
        <translation>La question %1 de %2 est manquante.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Please wait while databases are loaded and program is initialized</source>
        <translation>Patientez pendant le chargement des données et du programme</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>An error has occured while trying to initialize<byte value="xd"/>
databases. Application will now be aborted !</source>
        <translation>Une erreur s&apos;est produite à l&apos;initialisation des<byte value="xd"/>
bases de données. L&apos;application va s&apos;arrêter&#xa0;!</translation>
    </message>
    <message>
        <source>The question table %1 cannot be used:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The game&apos;s own questions are played in its place.</source>
        <translation>La table de questions %1 est inutilisable&#xa0;:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Les questions fournies avec le jeu sont utilisées à sa place.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Game Statistics</source>
        <translation>Statistiques de la partie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>% Correct</source>
        <translation>% réussite</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Displays player(s) statistics at end of game | Displays player(s) statistics at end of game</source>
        <translation>Affiche les statistiques des joueurs en fin de partie | Affiche les statistiques des joueurs en fin de partie</translation>
    </message>
</context>
<context>
    <name>TableLocations</name>
    <message>
        <source>It holds 1 question; a game asks at least %1.</source>
        <translation>Elle contient 1 question&#xa0;; une partie en pose au moins %1.</translation>
    </message>
    <message numerus="yes">
        <source>It holds %n questions; a game asks at least %1.</source>
        <translation>
            <numerusform>Elle contient %n question&#xa0;; une partie en pose au moins %1.</numerusform>
            <numerusform>Elle contient %n questions&#xa0;; une partie en pose au moins %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
