<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AddCredit</name>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)！</source>
        <translation>The top-up is not complete. Please check that you finished the payment (or contact support)!</translation>
    </message>
    <message>
        <source>等待充值結果...</source>
        <translation>Waiting for the top-up…</translation>
    </message>
    <message>
        <source>充值成功！</source>
        <translation>Credit added!</translation>
    </message>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)!</source>
        <translation>The top-up is not complete. Please check that you finished the payment (or contact support)!</translation>
    </message>
</context>
<context>
    <name>AddCreditPanel</name>
    <message>
        <source>Add credit</source>
        <translation>Add credit</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Balance %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Choose an amount</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>No top-up amounts are offered right now.</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Pay with</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Choose an amount first.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>No way to pay is offered right now.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BannerSection</name>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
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
        <translation>Cart</translation>
    </message>
    <message>
        <source>Remove selected from cart</source>
        <translation>Remove selected from cart</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Ready to install</translation>
    </message>
    <message>
        <source>Other games on this device</source>
        <translation>Other games on this device</translation>
    </message>
    <message>
        <source>Install selected</source>
        <translation>Install selected</translation>
    </message>
    <message>
        <source>Uninstall selected</source>
        <translation>Uninstall selected</translation>
    </message>
    <message>
        <source>Remove other games&apos; files</source>
        <translation>Remove other games&apos; files</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>The store cannot be reached. Try again in a moment.</translation>
    </message>
    <message>
        <source>You have no games yet.</source>
        <translation>You have no games yet.</translation>
    </message>
    <message>
        <source>Your cart is empty.</source>
        <translation>Your cart is empty.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Add credit</translation>
    </message>
    <message>
        <source>Delete from cart Success</source>
        <translation>Delete from cart Success</translation>
    </message>
    <message>
        <source>The purchase was not completed.</source>
        <translation>The purchase was not completed.</translation>
    </message>
    <message>
        <source>USAGE : %1</source>
        <translation>USAGE : %1</translation>
    </message>
    <message>
        <source>已選 %1 樣商品</source>
        <translation>%1 selected</translation>
    </message>
</context>
<context>
    <name>CountryBox</name>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
</context>
<context>
    <name>HomeBox</name>
    <message>
        <source>可遊玩正式版</source>
        <translation>Full version playable</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>HomeCoverCard</name>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Balance %1</source>
        <translation>Balance %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The store&apos;s front page is on its way.</source>
        <translation>The store&apos;s front page is on its way.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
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
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>LanguageReminder</name>
    <message>
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
</context>
<context>
    <name>LoginPanel</name>
    <message>
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Terms</translation>
    </message>
</context>
<context>
    <name>NewsPanel</name>
    <message>
        <source>News</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>The store cannot be reached. Try again in a moment.</translation>
    </message>
    <message>
        <source>No news matches these words.</source>
        <translation>No news matches these words.</translation>
    </message>
    <message>
        <source>Search the store&apos;s news.</source>
        <translation>Search the store&apos;s news.</translation>
    </message>
</context>
<context>
    <name>PanelLauncher</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>News</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Cart</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
</context>
<context>
    <name>PayBillDialog</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Your gift</source>
        <translation>Your gift</translation>
    </message>
    <message>
        <source>Left after</source>
        <translation>Left after</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Add credit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Copy user ID</source>
        <translation>Copy user ID</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Balance %1</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Add credit</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Deposit history</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID copied to clipboard.</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanel</name>
    <message>
        <source>Reset password</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <source>Type the address of your account. We will mail you a link to choose a new password.</source>
        <translation>Type the address of your account. We will mail you a link to choose a new password.</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>The store cannot be reached. Try again in a moment.</translation>
    </message>
    <message>
        <source>No web browser could open this page.</source>
        <translation>No web browser could open this page.</translation>
    </message>
</context>
<context>
    <name>SearchContentRow</name>
    <message>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Search %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Add to cart</translation>
    </message>
    <message>
        <source>In cart</source>
        <translation>In cart</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Remove from cart</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Play trial</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>The store cannot be reached. Try again in a moment.</translation>
    </message>
    <message>
        <source>No games match these words.</source>
        <translation>No games match these words.</translation>
    </message>
    <message>
        <source>Type a few words and press Enter.</source>
        <translation>Type a few words and press Enter.</translation>
    </message>
</context>
<context>
    <name>ShopBox</name>
    <message>
        <source>正式版</source>
        <translation>Full version</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Unknown Title</translation>
    </message>
</context>
<context>
    <name>ShopCard</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>ShowcaseSection</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Nothing here yet.</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>An account with this email address exists already.</source>
        <translation>An account with this email address exists already.</translation>
    </message>
</context>
<context>
    <name>SignUpPanel</name>
    <message>
        <source>Type the password again</source>
        <translation>Type the password again</translation>
    </message>
</context>
<context>
    <name>SpaceDisplayManager</name>
    <message>
        <source>空間充足</source>
        <translation>Enough space</translation>
    </message>
    <message>
        <source>空間已滿</source>
        <translation>Storage full</translation>
    </message>
</context>
<context>
    <name>StoreActionBar</name>
    <message>
        <source>Play trial</source>
        <translation>Play trial</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Trial</translation>
    </message>
    <message>
        <source>Remove from wish list</source>
        <translation>Remove from wish list</translation>
    </message>
    <message>
        <source>Add to wish list</source>
        <translation>Add to wish list</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Remove from cart</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Add to cart</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>Buy for %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Edit your comment</source>
        <translation>Edit your comment</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Leave a comment</translation>
    </message>
</context>
<context>
    <name>StoreCommentRow</name>
    <message>
        <source>Thumb up</source>
        <translation>Thumb up</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Thumb down</translation>
    </message>
</context>
<context>
    <name>StoreLaunch</name>
    <message>
        <source>The game&apos;s package cannot be opened. Download it again.</source>
        <translation>The game&apos;s package cannot be opened. Download it again.</translation>
    </message>
</context>
<context>
    <name>StoreOverlays</name>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Your balance</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>After purchase</source>
        <translation>After purchase</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Add credit</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Your comment</source>
        <translation>Your comment</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Leave a comment</translation>
    </message>
    <message>
        <source>Thumb up</source>
        <translation>Thumb up</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Thumb down</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Rating %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Languages: %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>No comments yet.</translation>
    </message>
    <message>
        <source>%1 and other %2 languages</source>
        <translation>%1 and other %2 languages</translation>
    </message>
    <message>
        <source>Please give a thumb up or thumb down.</source>
        <translation>Please give a thumb up or thumb down.</translation>
    </message>
    <message>
        <source>Leave comment success</source>
        <translation>Leave comment success</translation>
    </message>
    <message>
        <source>Failed to purchase, already in collections.</source>
        <translation>Failed to purchase, already in collections.</translation>
    </message>
    <message>
        <source>Add into Cart</source>
        <translation>Add into Cart</translation>
    </message>
    <message>
        <source>Delete store from cart</source>
        <translation>Delete store from cart</translation>
    </message>
    <message>
        <source>Purchase Success</source>
        <translation>Purchase Success</translation>
    </message>
    <message>
        <source>Add to WishList Success</source>
        <translation>Add to WishList Success</translation>
    </message>
    <message>
        <source>Delete from WishList Success</source>
        <translation>Delete from WishList Success</translation>
    </message>
    <message>
        <source>Launch %1</source>
        <translation>Launch %1</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Unknown Author</source>
        <translation>Unknown Author</translation>
    </message>
    <message>
        <source>Unknown Company</source>
        <translation>Unknown Company</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>VelAddCreditPanel</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Add credit</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Balance %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>Adds %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Choose an amount</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>No top-up amounts are offered right now.</translation>
    </message>
    <message>
        <source>credit for</source>
        <translation>credit for</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Pay with</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Choose an amount first.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>No way to pay is offered right now.</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Stop waiting</translation>
    </message>
</context>
<context>
    <name>VelAvatar</name>
    <message>
        <source>Your picture</source>
        <translation>Your picture</translation>
    </message>
</context>
<context>
    <name>VelGamePanel</name>
    <message>
        <source>No games yet: the games you buy are listed here.</source>
        <translation>No games yet: the games you buy are listed here.</translation>
    </message>
    <message>
        <source>Delete the downloaded game from this device?</source>
        <translation>Delete the downloaded game from this device?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>VelHomePanel</name>
    <message>
        <source>No games yet</source>
        <translation>No games yet</translation>
    </message>
</context>
<context>
    <name>VelLauncher</name>
    <message>
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>My games</source>
        <translation>My games</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
</context>
<context>
    <name>VelLoginPanel</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Terms</translation>
    </message>
</context>
<context>
    <name>VelProfilePanel</name>
    <message>
        <source>Copy my id</source>
        <translation>Copy my id</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Add credit</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Deposit history</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID copied to clipboard.</translation>
    </message>
</context>
<context>
    <name>VelResetPasswordPanel</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <source>Send reset mail</source>
        <translation>Send reset mail</translation>
    </message>
</context>
<context>
    <name>VelSignUpPanel</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Password again</translation>
    </message>
</context>
<context>
    <name>VelSpaceDisplay</name>
    <message>
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
</context>
<context>
    <name>VelStorePanel</name>
    <message>
        <source>Owned</source>
        <translation>Owned</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Trial</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Play trial</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Donate again</source>
        <translation>Donate again</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donate</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Released</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Your balance is below the price of %1: add credit first.</source>
        <translation>Your balance is below the price of %1: add credit first.</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>Enter the amount as a number.</translation>
    </message>
    <message>
        <source>The amount is below the price of %1.</source>
        <translation>The amount is below the price of %1.</translation>
    </message>
    <message>
        <source>The amount is more than your balance.</source>
        <translation>The amount is more than your balance.</translation>
    </message>
    <message>
        <source>Enter a whole amount, without a fraction.</source>
        <translation>Enter a whole amount, without a fraction.</translation>
    </message>
    <message>
        <source>The order was not accepted.</source>
        <translation>The order was not accepted.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Co-author</source>
        <translation>Co-author</translation>
    </message>
    <message>
        <source>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</source>
        <translation>*You have supported or bought this work and can play the full version. To support the author again, donate once more.</translation>
    </message>
    <message>
        <source>*打賞或購買此作品，可以遊玩正式版本。</source>
        <translation>*Support or buy this work to play the full version.</translation>
    </message>
    <message>
        <source>遊玩正式版</source>
        <translation>Play the full version</translation>
    </message>
    <message>
        <source>下載正式版</source>
        <translation>Download the full version</translation>
    </message>
    <message>
        <source>遊玩試玩版</source>
        <translation>Play the trial</translation>
    </message>
    <message>
        <source>下載試玩版</source>
        <translation>Download the trial</translation>
    </message>
    <message>
        <source>No Available Language!</source>
        <translation>No Available Language!</translation>
    </message>
    <message>
        <source>%1 及其他 %2 個語言</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Unknown Title</translation>
    </message>
    <message>
        <source>No Introduction Available</source>
        <translation>No Introduction Available</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>VelTopBar</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
</context>
<context>
    <name>WebViewPage</name>
    <message>
        <source>Payment</source>
        <translation>Payment</translation>
    </message>
</context>
</TS>
