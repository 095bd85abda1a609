<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddCredit</name>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)！</source>
        <translation>La recharge n’est pas terminée. Vérifiez que vous avez bien fini le paiement (ou contactez le service client).</translation>
    </message>
    <message>
        <source>等待充值結果...</source>
        <translation>En attente du résultat de la recharge…</translation>
    </message>
    <message>
        <source>充值成功！</source>
        <translation>Recharge effectuée !</translation>
    </message>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)!</source>
        <translation>La recharge n’est pas terminée. Vérifiez que vous avez bien fini le paiement (ou contactez le service client).</translation>
    </message>
</context>
<context>
    <name>AddCreditPanel</name>
    <message>
        <source>Add credit</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Solde&#xa0;: %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Choisissez un montant</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>Aucun montant de recharge n’est proposé pour le moment.</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Payer avec</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Choisissez d’abord un montant.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>Aucun moyen de paiement n’est disponible pour le moment.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>BannerSection</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>CartPanel</name>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Panier</translation>
    </message>
    <message>
        <source>Remove selected from cart</source>
        <translation>Retirer la sélection du panier</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Prêt à installer</translation>
    </message>
    <message>
        <source>Other games on this device</source>
        <translation>Autres jeux sur cet appareil</translation>
    </message>
    <message>
        <source>Install selected</source>
        <translation>Installer la sélection</translation>
    </message>
    <message>
        <source>Uninstall selected</source>
        <translation>Désinstaller la sélection</translation>
    </message>
    <message>
        <source>Remove other games&apos; files</source>
        <translation>Supprimer les fichiers des autres jeux</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Impossible de joindre la boutique. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>You have no games yet.</source>
        <translation>Vous n’avez pas encore de jeux.</translation>
    </message>
    <message>
        <source>Your cart is empty.</source>
        <translation>Votre panier est vide.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Delete from cart Success</source>
        <translation>Retiré du panier.</translation>
    </message>
    <message>
        <source>The purchase was not completed.</source>
        <translation>L’achat n’a pas abouti.</translation>
    </message>
    <message>
        <source>USAGE : %1</source>
        <translation>Espace utilisé : %1</translation>
    </message>
    <message>
        <source>已選 %1 樣商品</source>
        <translation>%1 sélectionné(s)</translation>
    </message>
</context>
<context>
    <name>CountryBox</name>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
</context>
<context>
    <name>HomeBox</name>
    <message>
        <source>可遊玩正式版</source>
        <translation>Version complète jouable</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
</context>
<context>
    <name>HomeCoverCard</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Balance %1</source>
        <translation>Solde&#xa0;: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The store&apos;s front page is on its way.</source>
        <translation>La page d’accueil de la boutique arrive.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>InfoPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>LanguageReminder</name>
    <message>
        <source>Not now</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>LoginPanel</name>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Conditions</translation>
    </message>
</context>
<context>
    <name>NewsPanel</name>
    <message>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Impossible de joindre la boutique. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>No news matches these words.</source>
        <translation>Aucune actualité ne correspond à ces mots.</translation>
    </message>
    <message>
        <source>Search the store&apos;s news.</source>
        <translation>Recherchez dans les actualités de la boutique.</translation>
    </message>
</context>
<context>
    <name>PanelLauncher</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Panier</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>PayBillDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Your gift</source>
        <translation>Votre don</translation>
    </message>
    <message>
        <source>Left after</source>
        <translation>Solde restant</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Payer</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Copy user ID</source>
        <translation>Copier l’identifiant</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Solde&#xa0;: %1</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Changer de mot de passe</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Historique des recharges</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID copié dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanel</name>
    <message>
        <source>Reset password</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>Type the address of your account. We will mail you a link to choose a new password.</source>
        <translation>Saisissez l’adresse e-mail de votre compte. Nous vous enverrons un lien pour choisir un nouveau mot de passe.</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Impossible de joindre la boutique. Réessaie dans un instant.</translation>
    </message>
    <message>
        <source>No web browser could open this page.</source>
        <translation>Aucun navigateur web n’a pu ouvrir cette page.</translation>
    </message>
</context>
<context>
    <name>SearchContentRow</name>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Rechercher «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Ajouter au panier</translation>
    </message>
    <message>
        <source>In cart</source>
        <translation>Dans le panier</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Retirer du panier</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Jouer à la démo</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Impossible de joindre la boutique. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>No games match these words.</source>
        <translation>Aucun jeu ne correspond à ces mots.</translation>
    </message>
    <message>
        <source>Type a few words and press Enter.</source>
        <translation>Saisissez quelques mots et appuyez sur Entrée.</translation>
    </message>
</context>
<context>
    <name>ShopBox</name>
    <message>
        <source>正式版</source>
        <translation>Version complète</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Titre inconnu</translation>
    </message>
</context>
<context>
    <name>ShopCard</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
</context>
<context>
    <name>ShowcaseSection</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Rien pour l’instant.</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>An account with this email address exists already.</source>
        <translation>Un compte existe déjà avec cette adresse e-mail.</translation>
    </message>
</context>
<context>
    <name>SignUpPanel</name>
    <message>
        <source>Type the password again</source>
        <translation>Saisissez à nouveau le mot de passe</translation>
    </message>
</context>
<context>
    <name>SpaceDisplayManager</name>
    <message>
        <source>空間充足</source>
        <translation>Espace suffisant</translation>
    </message>
    <message>
        <source>空間已滿</source>
        <translation>Espace plein</translation>
    </message>
</context>
<context>
    <name>StoreActionBar</name>
    <message>
        <source>Play trial</source>
        <translation>Jouer à la démo</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>Remove from wish list</source>
        <translation>Retirer de la liste de souhaits</translation>
    </message>
    <message>
        <source>Add to wish list</source>
        <translation>Ajouter à la liste de souhaits</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Retirer du panier</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Ajouter au panier</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>Acheter pour %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Edit your comment</source>
        <translation>Modifier votre commentaire</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Laisser un commentaire</translation>
    </message>
</context>
<context>
    <name>StoreCommentRow</name>
    <message>
        <source>Thumb up</source>
        <translation>J’aime</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Je n’aime pas</translation>
    </message>
</context>
<context>
    <name>StoreLaunch</name>
    <message>
        <source>The game&apos;s package cannot be opened. Download it again.</source>
        <translation>Impossible d’ouvrir le fichier du jeu. Téléchargez-le à nouveau.</translation>
    </message>
</context>
<context>
    <name>StoreOverlays</name>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Votre solde</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>After purchase</source>
        <translation>Après l’achat</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Your comment</source>
        <translation>Votre commentaire</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Laisser un commentaire</translation>
    </message>
    <message>
        <source>Thumb up</source>
        <translation>J’aime</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Je n’aime pas</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Note&#xa0;: %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Langues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>Aucun commentaire pour l’instant.</translation>
    </message>
    <message>
        <source>%1 and other %2 languages</source>
        <translation>%1 et %2 autres langues</translation>
    </message>
    <message>
        <source>Please give a thumb up or thumb down.</source>
        <translation>Donnez un pouce levé ou baissé.</translation>
    </message>
    <message>
        <source>Leave comment success</source>
        <translation>Commentaire envoyé.</translation>
    </message>
    <message>
        <source>Failed to purchase, already in collections.</source>
        <translation>Achat impossible : déjà dans votre collection.</translation>
    </message>
    <message>
        <source>Add into Cart</source>
        <translation>Ajouté au panier.</translation>
    </message>
    <message>
        <source>Delete store from cart</source>
        <translation>Retiré du panier.</translation>
    </message>
    <message>
        <source>Purchase Success</source>
        <translation>Achat effectué.</translation>
    </message>
    <message>
        <source>Add to WishList Success</source>
        <translation>Ajouté à la liste de souhaits.</translation>
    </message>
    <message>
        <source>Delete from WishList Success</source>
        <translation>Retiré de la liste de souhaits.</translation>
    </message>
    <message>
        <source>Launch %1</source>
        <translation>Lancement de %1</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Unknown Author</source>
        <translation>Auteur inconnu</translation>
    </message>
    <message>
        <source>Unknown Company</source>
        <translation>Éditeur inconnu</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>VelAddCreditPanel</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Solde&#xa0;: %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>Ajoute %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Choisissez un montant</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>Aucun montant de recharge n’est proposé pour le moment.</translation>
    </message>
    <message>
        <source>credit for</source>
        <translation>crédits pour</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Payer avec</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Choisissez d’abord un montant.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>Aucun moyen de paiement n’est disponible pour le moment.</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Ne plus attendre</translation>
    </message>
</context>
<context>
    <name>VelAvatar</name>
    <message>
        <source>Your picture</source>
        <translation>Votre photo</translation>
    </message>
</context>
<context>
    <name>VelGamePanel</name>
    <message>
        <source>No games yet: the games you buy are listed here.</source>
        <translation>Aucun jeu pour l’instant&#xa0;: les jeux que vous achetez apparaîtront ici.</translation>
    </message>
    <message>
        <source>Delete the downloaded game from this device?</source>
        <translation>Supprimer le jeu téléchargé de cet appareil&#xa0;?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>VelHomePanel</name>
    <message>
        <source>No games yet</source>
        <translation>Aucun jeu pour l’instant</translation>
    </message>
</context>
<context>
    <name>VelLauncher</name>
    <message>
        <source>Store</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>My games</source>
        <translation>Mes jeux</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>VelLoginPanel</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Conditions</translation>
    </message>
</context>
<context>
    <name>VelProfilePanel</name>
    <message>
        <source>Copy my id</source>
        <translation>Copier mon identifiant</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Historique des recharges</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID copié dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>VelResetPasswordPanel</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>Send reset mail</source>
        <translation>Envoyer l’e-mail de réinitialisation</translation>
    </message>
</context>
<context>
    <name>VelSignUpPanel</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
</context>
<context>
    <name>VelSpaceDisplay</name>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
</context>
<context>
    <name>VelStorePanel</name>
    <message>
        <source>Owned</source>
        <translation>Possédé</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Jouer à la démo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Donate again</source>
        <translation>Soutenir à nouveau</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Soutenir</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Your balance is below the price of %1: add credit first.</source>
        <translation>Votre solde est inférieur au prix de %1&#xa0;: rechargez d’abord.</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>Saisissez le montant en chiffres.</translation>
    </message>
    <message>
        <source>The amount is below the price of %1.</source>
        <translation>Le montant est inférieur au prix de %1.</translation>
    </message>
    <message>
        <source>The amount is more than your balance.</source>
        <translation>Le montant dépasse votre solde.</translation>
    </message>
    <message>
        <source>Enter a whole amount, without a fraction.</source>
        <translation>Saisissez un montant entier, sans décimales.</translation>
    </message>
    <message>
        <source>The order was not accepted.</source>
        <translation>La commande n’a pas été acceptée.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Co-author</source>
        <translation>Coauteur</translation>
    </message>
    <message>
        <source>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</source>
        <translation>*Vous avez déjà soutenu ou acheté cette œuvre et pouvez jouer à la version complète. Pour soutenir encore l’auteur, utilisez le bouton de don.</translation>
    </message>
    <message>
        <source>*打賞或購買此作品，可以遊玩正式版本。</source>
        <translation>*Soutenez ou achetez cette œuvre pour jouer à la version complète.</translation>
    </message>
    <message>
        <source>遊玩正式版</source>
        <translation>Jouer à la version complète</translation>
    </message>
    <message>
        <source>下載正式版</source>
        <translation>Télécharger la version complète</translation>
    </message>
    <message>
        <source>遊玩試玩版</source>
        <translation>Jouer à la démo</translation>
    </message>
    <message>
        <source>下載試玩版</source>
        <translation>Télécharger la démo</translation>
    </message>
    <message>
        <source>No Available Language!</source>
        <translation>Aucune langue disponible !</translation>
    </message>
    <message>
        <source>%1 及其他 %2 個語言</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Titre inconnu</translation>
    </message>
    <message>
        <source>No Introduction Available</source>
        <translation>Aucune présentation disponible</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>VelTopBar</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>WebViewPage</name>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
</context>
</TS>
